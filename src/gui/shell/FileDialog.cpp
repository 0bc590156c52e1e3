// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/FileDialog.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/data/Texts.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// The user picks a path by typing it or by walking two lists, and the process's current directory
// is the record of where the dialog stands. ExpandHome resolves typed text against it;
// enterDirectory changes it and refills both lists. Typing selects the first matching file and
// selecting a file fills the name field, with selectingFile_ keeping the first from setting off
// the second. confirm then either enters a directory or stores the path in chosen_ and accepts,
// and DialogFileChooser returns that path to its caller.
constexpr int kPathChars = 4096;  // what a POSIX path may hold

// The typed name as a full path against the current directory; "~" is the home directory.
QString ExpandHome(QString text) {
    // With the home directory /home/u, "~/a.x" becomes "/home/u/a.x", while "~a.x" stays an
    // ordinary file name.
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
        text = QDir::homePath() + text.mid(1);
    // An absolute text keeps its place; a relative one is joined to the current directory, so
    // "../c" typed in /a/b gives "/a/c".
    return QDir::cleanPath(QDir::current().absoluteFilePath(text));
}

QListWidgetItem* DirectoryItem(const QString& shown, const QString& path) {
    auto* item = new QListWidgetItem(shown);
    // The full path travels with the entry, so entering it never has to take the bracketed label
    // apart.
    item->setData(Qt::UserRole, path);
    return item;
}

}  // namespace

FileDialog::FileDialog(Services& services, const QString& title, FileMode mode, QWidget* parent)
    : RzkDialog(services, title, mode == FileMode::Open ? cmd::LoadTable : cmd::SaveTable, parent),
      mode_(mode) {
    name_ = new QLineEdit(this);
    setControlId(name_, 8);
    name_->setMaxLength(kPathChars);
    directory_ = new QLabel(this);
    setControlId(directory_, 9);
    directory_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path must not stretch the dialog; the tooltip shows it whole.
    directory_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    files_ = new QListWidget(this);
    setControlId(files_, 10);
    dirs_ = new QListWidget(this);
    setControlId(dirs_, 11);
    dirs_->installEventFilter(this);

    auto* nameLabel = new QLabel(QStringLiteral("Datei&name"), this);
    nameLabel->setBuddy(name_);
    auto* filesLabel = new QLabel(QStringLiteral("&Dateien"), this);
    filesLabel->setBuddy(files_);
    auto* dirsLabel = new QLabel(QStringLiteral("&Verzeichnisse"), this);
    dirsLabel->setBuddy(dirs_);

    auto* grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(name_, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Verzeichnis"), this), 0, 1);
    grid->addWidget(directory_, 1, 1);
    grid->addWidget(filesLabel, 2, 0);
    grid->addWidget(dirsLabel, 2, 1);
    grid->addWidget(files_, 3, 0);
    grid->addWidget(dirs_, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnMinimumWidth(1, 220);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(makeButtonRow({kOkButton, kCancelButton, kHelpButton}));

    // textEdited fires for typing but not for setText, so filling the field from the list does not
    // come back into nameEdited.
    connect(name_, &QLineEdit::textEdited, this, &FileDialog::nameEdited);
    connect(files_, &QListWidget::itemSelectionChanged, this, &FileDialog::fileSelectionChanged);
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The field is set here because the clicked file may already be selected: after typing "a"
        // has selected "abc", a double-click on it changes no selection and the field would still
        // say "a".
        name_->setText(item->text());
        confirm();
    });
    connect(dirs_, &QListWidget::itemDoubleClicked, this, &FileDialog::enterListedDirectory);

    fillLists();
    showDirectory();
    name_->setFocus();
}

void FileDialog::fillLists() {
    const QDir dir = QDir::current();
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;

    // Selection changes caused by the refill are not the user's choice and must not reach the name
    // field.
    selectingFile_ = true;
    files_->clear();
    files_->addItems(dir.entryList(QDir::Files, order));
    selectingFile_ = false;

    dirs_->clear();
    if (!dir.isRoot())
        dirs_->addItem(DirectoryItem(QStringLiteral("[..]"), dir.absoluteFilePath(QStringLiteral(".."))));
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order))
        dirs_->addItem(DirectoryItem(QLatin1Char('[') + sub + QLatin1Char(']'), dir.absoluteFilePath(sub)));
    // In place of drives: the root of the file system and the home directory.
    dirs_->addItem(DirectoryItem(rootEntry(), QDir::rootPath()));
    dirs_->addItem(DirectoryItem(homeEntry(), QDir::homePath()));
}

void FileDialog::showDirectory() {
    const QString path = QDir::toNativeSeparators(QDir::currentPath());
    directory_->setText(path);
    directory_->setToolTip(path);
}

bool FileDialog::enterDirectory(const QString& path) {
    const QFileInfo info(path);
    QString problem;
    // The order matters: setCurrent is tried only on an existing directory that can be listed and
    // entered. On a problem the method returns before the lists are touched, so they still show
    // the directory the process is in.
    if (!info.isDir())
        problem = QStringLiteral("Das Verzeichnis „%1“ gibt es nicht.");
    else if (!info.isReadable() || !info.isExecutable() || !QDir::setCurrent(path))
        problem = QStringLiteral("In das Verzeichnis „%1“ kann nicht gewechselt werden.");
    if (!problem.isEmpty()) {
        showNotice({kErrorCaption, ss(problem.arg(QDir::toNativeSeparators(path))), Icon::Exclamation});
        return false;
    }
    fillLists();
    showDirectory();
    return true;
}

void FileDialog::enterListedDirectory(QListWidgetItem* item) {
    if (!item) return;
    // A successful change refills dirs_ and so deletes item; it must not be used after this call.
    if (!enterDirectory(item->data(Qt::UserRole).toString())) return;
    selectFile(files_->count() > 0 ? 0 : -1);
    // Row 0 is "[..]" except at the root, so pressing Enter repeatedly climbs upwards. The list is
    // never empty, because the root and home entries are added every time.
    dirs_->setCurrentRow(0);
}

void FileDialog::selectFile(int row) {
    selectingFile_ = true;
    if (row < 0) {
        files_->clearSelection();
        files_->setCurrentRow(-1);
    } else {
        files_->setCurrentRow(row);
    }
    selectingFile_ = false;
}

// Matching is by prefix and ignores case: with "alpha.x" and "Beta.x" listed, "b" selects row 1
// and "bz" selects nothing. An empty field goes back to the first file, if there is one.
void FileDialog::nameEdited(const QString& text) {
    if (text.isEmpty()) {
        selectFile(files_->count() > 0 ? 0 : -1);
        return;
    }
    int found = -1;
    for (int i = 0; i < files_->count(); ++i) {
        if (files_->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            found = i;
            break;
        }
    }
    const auto selected = files_->selectedItems();
    const int current = selected.isEmpty() ? -1 : files_->row(selected.first());
    if (found != current) selectFile(found);
}

void FileDialog::fileSelectionChanged() {
    if (selectingFile_) return;
    const auto selected = files_->selectedItems();
    // An emptied selection leaves the typed name alone.
    if (!selected.isEmpty()) name_->setText(selected.first()->text());
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a directory goes into it, as a double-click does.
    if (watched == dirs_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The cursor's entry, also when the list was entered by key and
            // nothing is selected yet.
            if (QListWidgetItem* item = dirs_->currentItem()) enterListedDirectory(item);
            // The key is consumed even without a current entry, so Enter in this list does not
            // travel on to the dialog.
            return true;
        }
    }
    return RzkDialog::eventFilter(watched, event);
}

void FileDialog::propose(const QString& name) {
    name_->setText(name);
    name_->selectAll();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "plan.b.pdf" gives ".pdf". A name without a dot, or with its only dot in front as in
    // ".plan", gives no suffix.
    suffix_ = dot > 0 ? name.mid(dot) : QString();
}

void FileDialog::confirm() {
    QString text = name_->text();
    if (text.isEmpty()) return;
    // The suffix is added only when saving, and only to a last part without a dot that names no
    // existing directory. With ".pdf", "plan" becomes "plan.pdf", "plan.v2" stays as typed, and an
    // existing directory "out" is entered below.
    if (!suffix_.isEmpty() && mode_ == FileMode::Save && !text.endsWith(QLatin1Char('/')) &&
        !QFileInfo(text).fileName().contains(QLatin1Char('.')) && !QFileInfo(ExpandHome(text)).isDir())
        text += suffix_;
    // cleanPath drops a trailing slash, so the directory test below has to look for it in text,
    // not in path.
    const QString path = ExpandHome(text);
    const QFileInfo info(path);

    // A directory (or anything ending in "/", such as "../") is entered.
    if (text.endsWith(QLatin1Char('/')) || info.isDir()) {
        // If the directory cannot be entered, the typed text stays in the field for correction.
        if (enterDirectory(path)) {
            name_->clear();
            selectFile(files_->count() > 0 ? 0 : -1);
        }
        return;
    }

    if (mode_ == FileMode::Open) {
        if (!info.exists()) {
            showNotice({kErrorCaption, "Eine Datei mit diesem Namen gibt es nicht in dem angegebenen Pfad!",
                        Icon::Exclamation});
            return;
        }
    } else if (info.exists()) {
        // The question comes after the suffix was added, so it concerns the file that would really
        // be replaced. Answering no leaves the dialog open.
        if (!askYesNo({kHintCaption, "Eine Datei mit diesem Namen existiert bereits. Überschreiben?",
                       Icon::Question}))
            return;
    }
    chosen_ = path;
    accept();
}

std::optional<std::string> DialogFileChooser::choose(QWidget* parent, const std::string& title, FileMode mode,
                                                     const std::string& proposed) {
    FileDialog dialog(services_, qs(title), mode, parent);
    // Without a proposal no suffix is set, and a typed name is then taken without an added
    // extension.
    if (!proposed.empty()) dialog.propose(qs(proposed));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ss(dialog.chosenPath());
}

}  // namespace rzk
