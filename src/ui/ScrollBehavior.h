#pragma once

// The scroller lives with the other widgets; this path stays for the layout helpers.
#include "ui/widgets/ScrollBehavior.h"
