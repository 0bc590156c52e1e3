#pragma once
// The program's own dialog for choosing the table file to load or save to.

#include <QString>

#include "shell/RzkDialog.h"

class QLineEdit;
class QLabel;
class QListWidget;

namespace rzk {

class FileDialog : public RzkDialog {
    Q_OBJECT
public:
    FileDialog(Services& services, const QString& title, FileMode mode, QWidget* parent = nullptr);

    QString chosenPath() const { return chosen_; }  // full path once accepted

protected:
    void confirm() override;

private:
    FileMode mode_;
    QString chosen_;
};

// The real FileChooser: runs FileDialog.
class DialogFileChooser : public FileChooser {
public:
    explicit DialogFileChooser(Services& services) : services_(services) {}
    std::optional<std::string> choose(QWidget* parent, const std::string& title, FileMode mode) override;

private:
    Services& services_;
};

}  // namespace rzk
