// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/HelpWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QShortcut>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWindow>

#include "core/data/Texts.h"
#include "gui/shell/InstallDirs.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// Help topics come from one text file that is parsed on the first request and then kept in memory.
// Each request becomes a key and goes through show, which loads the file if needed, checks the key
// and sets a "topic:" address as the source; loadResource answers that address from the parsed
// topics. Links between topics reach loadResource without passing through show, so the
// sourceChanged handler keeps the current key and the window title in step for both.
const QString kScheme = QStringLiteral("topic");
const QString kContentsKey = QStringLiteral("index");
const QString kHelpOnHelpKey = QStringLiteral("hilfe");
const QString kTopicMark = QStringLiteral("@topic");

// A running modal dialog comes first, so that a message opens over it rather than behind it. The
// result can be null when no window is active.
QWidget* MessageParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

}  // namespace

HelpTopics ParseHelpFile(const QString& text) {
    HelpTopics topics;
    QString key;
    HelpTopic current;
    // Runs at each mark and once more after the last line, since a topic ends only where the next
    // one starts. Text before the first mark and topics without a key are dropped; of two topics
    // with the same key the later one stays.
    const auto finish = [&] {
        if (!key.isEmpty()) topics.insert(key, current);
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const bool isMark = line.startsWith(kTopicMark) &&
                            (line.size() == kTopicMark.size() || line.at(kTopicMark.size()).isSpace());
        if (isMark) {
            finish();
            // "@topic 12 Neue Saison" leaves "12 Neue Saison": the first space is at 2, so the key
            // is "12" and the title "Neue Saison". A line starting with "@topics" is not a mark
            // and counts as text.
            const QString rest = line.mid(kTopicMark.size()).trimmed();
            const qsizetype gap = rest.indexOf(QLatin1Char(' '));
            key = gap < 0 ? rest : rest.left(gap);
            current = HelpTopic{gap < 0 ? QString() : rest.mid(gap + 1).trimmed(), QString()};
        } else if (!key.isEmpty()) {
            current.html += line;
            current.html += QLatin1Char('\n');
        }
    }
    finish();
    return topics;
}

QStringList DefaultHelpFiles() {
    const QDir dir(QCoreApplication::applicationDirPath());
    // The order is the search order: beside the program first, then in the data directory relative
    // to it.
    return {dir.filePath(QStringLiteral("rzk.hlp")),
            QDir::cleanPath(dir.filePath(QString::fromUtf8(kDataFromProgram) + QStringLiteral("/rzk.hlp")))};
}

HelpWindow::HelpWindow(Messages& messages, QStringList candidates)
    : QTextBrowser(nullptr), messages_(messages), candidates_(std::move(candidates)) {
    setWindowTitle(QStringLiteral("Rasenchronist 1.0 - Hilfe"));
    // An open help window must not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 620);
    document()->setDocumentMargin(12);
    // Closed by key as any viewer is; the program keeps running.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        if (url.scheme() != kScheme) return;
        currentKey_ = url.path();
        const QString title = topics_ ? topics_->value(currentKey_).title : QString();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Rasenchronist 1.0 - Hilfe")
                                       : QStringLiteral("Rasenchronist 1.0 - Hilfe: ") + title);
    });
}

void HelpWindow::showContents() { show(kContentsKey); }
void HelpWindow::showHelpOnHelp() { show(kHelpOnHelpKey); }
void HelpWindow::showTopic(int topic) { show(QString::number(topic)); }

void HelpWindow::quit() { close(); }

bool HelpWindow::ensureLoaded() {
    // The file is read once; later changes to it on disk are not picked up by this window.
    if (topics_) return true;
    for (const QString& candidate : candidates_) {
        QFile file(candidate);
        // The first candidate that opens is taken, whatever it contains, and the rest are not
        // tried.
        if (!file.open(QIODevice::ReadOnly)) continue;
        topics_ = ParseHelpFile(QString::fromUtf8(file.readAll()));
        path_ = candidate;
        return true;
    }
    // Not found: say where we looked, and look again on the next request.
    QString places;
    for (const QString& candidate : candidates_)
        places += QStringLiteral("\n") + QDir::toNativeSeparators(candidate);
    messages_.inform(MessageParent(),
                     Notice{kErrorCaption,
                            ss(QStringLiteral("Die Hilfedatei \u201Erzk.hlp\u201C wurde nicht gefunden. "
                                              "Gesucht wurde unter:") +
                               places),
                            Icon::Exclamation});
    return false;
}

void HelpWindow::show(const QString& key) {
    if (!ensureLoaded()) return;
    // Checked before the source changes, so an unknown key leaves the topic on display as it was
    // and does not open the window.
    if (!topics_->contains(key)) {
        messages_.inform(MessageParent(),
                         Notice{kHintCaption,
                                ss(QStringLiteral("Die Hilfedatei enthält zu diesem Thema (") + key +
                                   QStringLiteral(") keinen Text.")),
                                Icon::Exclamation});
        return;
    }
    // The key is the path of the address: "topic:12" has the path "12", which loadResource looks
    // up. The type is given because the address has no file extension to tell it from.
    setSource(QUrl(kScheme + QLatin1Char(':') + key), QTextDocument::HtmlResource);
    currentKey_ = key;

    // Help is asked for from modal dialogs; the help window must stay usable
    // while such a dialog runs, as a separate help program would be.
    winId();
    // The winId() call above forces the native window into being; before the first show there
    // would be no handle to work with.
    if (QWindow* handle = windowHandle()) {
        QWidget* modal = QApplication::activeModalWidget();
        // A window whose transient parent is the modal dialog is not blocked by it. With no dialog
        // running the link is cleared, so none to an earlier dialog remains.
        handle->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
    }
    if (isMinimized()) showNormal();
    // Only a hidden window is placed, so one that is already open stays where the user moved it.
    if (!isVisible()) placeBesideMainWindow();
    QTextBrowser::show();
    raise();
    activateWindow();
}

// Beside the main window, where the screen has room, so the help never hides
// the dialog it explains.
void HelpWindow::placeBesideMainWindow() {
    const QMainWindow* mainWindow = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) mainWindow = m;
    if (mainWindow == nullptr) return;
    const QRect frame = mainWindow->frameGeometry();
    const QScreen* screen = mainWindow->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const int frameExtra = frameGeometry().width() - width();
    QPoint at(frame.right() + 1, frame.top());
    // QRect::right() is the last column inside, hence the + 1. On a screen 0 to 1919 with the main
    // window at 600 to 1499, a 560 wide help window would end at 2060, past 1920, so it goes left
    // to 600 - 560 = 40. If the left has no room either, it stays on the right.
    if (room.isValid() && at.x() + width() + frameExtra > room.right() + 1 &&
        frame.left() - width() - frameExtra >= room.left())
        at.setX(frame.left() - width() - frameExtra);
    move(at);
}

QVariant HelpWindow::loadResource(int type, const QUrl& name) {
    if (name.scheme() == kScheme) {
        if (topics_ && topics_->contains(name.path())) return topics_->value(name.path()).html;
        // Reached by a link to a topic the file does not have; show() turns such keys away
        // earlier.
        return QStringLiteral("<p>Zu diesem Thema gibt es keinen Hilfetext.</p>");
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace rzk
