#pragma once
// The widgets convert texts as the painters do.
#include "paint/QtText.h"
