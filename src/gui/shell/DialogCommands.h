// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu commands that open a season dialog, by command number. The main
// window runs them with itself as parent; after a confirmed dialog it
// repaints the standings and brings the menu up to date.

#include <functional>
#include <map>

#include "core/data/Document.h"
#include "gui/widgets/Services.h"

namespace rzk {

// Runs the dialog (or the pairing selection and then the dialog); true when
// the user confirmed it.
using DialogCommand = std::function<bool(Document& doc, Services& services, QWidget* parent)>;

const std::map<int, DialogCommand>& DialogCommands();

}  // namespace rzk
