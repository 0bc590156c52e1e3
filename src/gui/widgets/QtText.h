// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widgets convert texts as the painters do.
#include "paint/QtText.h"
