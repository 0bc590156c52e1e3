// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own dialog for choosing the table file to load or save to.
// It walks the file system by changing the program's current directory, so
// the next dialog starts where the last one ended. Paths keep the spelling of
// the file system.

#include <QPushButton>  // RzkDialog.h needs it complete
#include <QString>

#include "gui/widgets/RzkDialog.h"

class QLineEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace rzk {

class FileDialog : public RzkDialog {
    Q_OBJECT
public:
    FileDialog(Services& services, const QString& title, FileMode mode, QWidget* parent = nullptr);

    QString chosenPath() const { return chosen_; }  // full path once accepted
    // The name offered in the name field; its extension is added to a typed
    // name without one.
    void propose(const QString& name);

    // The directory list shows subdirectories as "[name]", the parent as
    // "[..]", and the root and the home directory as these two entries.
    static QString rootEntry() { return QStringLiteral("[/]"); }
    static QString homeEntry() { return QStringLiteral("[~]"); }

protected:
    void confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void showDirectory();
    bool enterDirectory(const QString& path);
    void enterListedDirectory(QListWidgetItem* item);
    void selectFile(int row);  // without filling the name field
    void nameEdited(const QString& text);
    void fileSelectionChanged();

    FileMode mode_;
    QString chosen_;
    QLineEdit* name_ = nullptr;     // 8
    QLabel* directory_ = nullptr;   // 9
    QListWidget* files_ = nullptr;  // 10
    QListWidget* dirs_ = nullptr;   // 11
    bool selectingFile_ = false;
    QString suffix_;  // ".pdf" and the like, from the proposed name
};

// The real FileChooser: runs FileDialog.
class DialogFileChooser : public FileChooser {
public:
    explicit DialogFileChooser(Services& services) : services_(services) {}
    std::optional<std::string> choose(QWidget* parent, const std::string& title, FileMode mode,
                                      const std::string& proposed = {}) override;

private:
    Services& services_;
};

}  // namespace rzk
