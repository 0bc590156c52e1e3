// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help: topics from rzk.hlp shown in one help window, which is
// raised again for later requests and closed when the program ends.
//
// rzk.hlp is UTF-8 text. A line "@topic KEY TITLE" starts a topic; the lines
// up to the next such line are its HTML. KEY is the topic number, "index"
// (the contents) or "hilfe" (help on using help). Links "topic:121" lead to
// other topics. Lines before the first topic are comments.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <optional>

#include "gui/widgets/Services.h"

namespace rzk {

struct HelpTopic {
    QString title;
    QString html;
};

using HelpTopics = QMap<QString, HelpTopic>;  // by key: "121", "index", "hilfe"

HelpTopics ParseHelpFile(const QString& text);

// Where the program looks for rzk.hlp: beside the executable, then in
// ../share/rasenchronist/ relative to it (an installed program).
QStringList DefaultHelpFiles();

class HelpWindow : public QTextBrowser, public HelpViewer {
    Q_OBJECT
public:
    explicit HelpWindow(Messages& messages, QStringList candidates = DefaultHelpFiles());

    void showContents() override;
    void showHelpOnHelp() override;
    void showTopic(int topic) override;
    void quit() override;

    QString currentKey() const { return currentKey_; }
    QString helpFilePath() const { return path_; }  // empty until the file was found

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void show(const QString& key);
    void placeBesideMainWindow();
    bool ensureLoaded();

    Messages& messages_;
    QStringList candidates_;
    QString path_;
    std::optional<HelpTopics> topics_;
    QString currentKey_;
};

}  // namespace rzk
