#pragma once

// The framework's extension library: free functions that take the value they act on first.
// Call them as `TavikExtensions::ToKMBFormat(1234)`.
#include "util/extensions/AnimatorExtensions.h"
#include "util/extensions/BoundsExtensions.h"
#include "util/extensions/CollectionExtensions.h"
#include "util/extensions/ColorExtensions.h"
#include "util/extensions/ComponentExtensions.h"
#include "util/extensions/LayerExtensions.h"
#include "util/extensions/LayoutExtensions.h"
#include "util/extensions/NumberExtensions.h"
#include "util/extensions/RandomExtensions.h"
#include "util/extensions/RectExtensions.h"
#include "util/extensions/RigidbodyExtensions.h"
#include "util/extensions/SceneExtensions.h"
#include "util/extensions/ScreenSpaceExtensions.h"
#include "util/extensions/TextExtensions.h"
#include "util/extensions/TransformExtensions.h"
