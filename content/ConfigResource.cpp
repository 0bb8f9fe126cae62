/*
 * Supplies configuration text as a view of a literal, which never dangles.
 */
#include "content/ConfigResource.h"

namespace content {

std::string_view BuiltInConfiguration() {
    return R"({"shopPriceFactor":"{\"values\":[1.5]}"})";
}

}  // namespace content
