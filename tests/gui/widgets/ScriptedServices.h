// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted stand-ins for message boxes, help and the file choice: every
// message is recorded, answers come from queues. An unexpected question fails
// the test instead of blocking it.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "gui/widgets/Services.h"

namespace rzk::test {

struct Shown {
    Notice notice;
    enum Kind { Inform, YesNo, YesNoCancel } kind;
};

class ScriptedMessages : public Messages {
public:
    std::vector<Shown> shown;
    std::deque<Answer> answers;  // for askYesNo: Yes or No

    void inform(QWidget*, const Notice& n) override { shown.push_back({n, Shown::Inform}); }
    bool askYesNo(QWidget*, const Notice& n, bool) override {
        shown.push_back({n, Shown::YesNo});
        return next() == Answer::Yes;
    }
    Answer askYesNoCancel(QWidget*, const Notice& n) override {
        shown.push_back({n, Shown::YesNoCancel});
        return next();
    }
    std::string lastText() const { return shown.empty() ? std::string() : shown.back().notice.text; }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& s : shown) t.push_back(s.notice.text);
        return t;
    }

private:
    Answer next() {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << shown.back().notice.text;
            return Answer::Cancel;
        }
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class RecordingHelp : public HelpViewer {
public:
    std::vector<int> topics;  // 0 = contents, -1 = help on help
    bool quitCalled = false;
    void showContents() override { topics.push_back(0); }
    void showHelpOnHelp() override { topics.push_back(-1); }
    void showTopic(int topic) override { topics.push_back(topic); }
    void quit() override { quitCalled = true; }
};

class ScriptedFiles : public FileChooser {
public:
    std::deque<std::optional<std::string>> answers;  // nullopt = cancelled
    std::vector<std::pair<std::string, FileMode>> asked;
    std::vector<std::string> proposals;  // the name each call offered
    std::optional<std::string> choose(QWidget*, const std::string& title, FileMode mode,
                                      const std::string& proposed = {}) override {
        asked.emplace_back(title, mode);
        proposals.push_back(proposed);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << title;
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

// One set of scripted services with a fixed "today".
struct ScriptedServices {
    ScriptedMessages messages;
    RecordingHelp help;
    ScriptedFiles files;
    Date fixedToday{16, 12, 2026};
    Services services{messages, help, files, [this] { return fixedToday; }};
};

}  // namespace rzk::test
