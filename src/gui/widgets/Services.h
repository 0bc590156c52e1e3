// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What dialogs and windows need from the outside world: message boxes, the
// help viewer, the choice of a table file and today's date. The program uses
// the Qt implementations; tests install scripted ones.

#include <functional>
#include <optional>
#include <string>

#include "core/data/DateStamp.h"
#include "core/data/Notice.h"

class QWidget;

namespace rzk {

class Messages {
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~Messages() = default;
    virtual void inform(QWidget* parent, const Notice& notice) = 0;
    // defaultNo: "Nein" is the default button.
    virtual bool askYesNo(QWidget* parent, const Notice& notice, bool defaultNo = false) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const Notice& notice) = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents() = 0;
    virtual void showHelpOnHelp() = 0;
    virtual void showTopic(int topic) = 0;
    virtual void quit() = 0;
};

enum class FileMode { Open, Save };

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen full path, or nullopt when cancelled. `proposed`: the name
    // offered to begin with; when it has an extension, a typed name without
    // one gets it.
    virtual std::optional<std::string> choose(QWidget* parent, const std::string& title, FileMode mode,
                                              const std::string& proposed = {}) = 0;
};

struct Services {
    Messages& messages;
    HelpViewer& help;
    FileChooser& files;
    std::function<Date()> today;
};

}  // namespace rzk
