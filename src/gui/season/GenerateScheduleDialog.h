// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spielplan erstellen": the whole double round robin in one step. The user
// orders the teams (or lets a shown start value shuffle them) and chooses
// whether the second half mirrors the first.

#include <string>
#include <vector>

#include "gui/widgets/RzkDialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace rzk {

class GenerateScheduleDialog : public RzkDialog {
    Q_OBJECT
public:
    // `seed`: the start value shown for shuffling; the menu command passes a fresh one.
    GenerateScheduleDialog(Document& doc, Services& services, QWidget* parent = nullptr, unsigned seed = 0);

private:
    void confirm() override;
    void showOrder();
    void move(int step);

    Document& doc_;
    std::vector<std::string> order_;  // as the user arranged it, before any shuffle
    QListWidget* list_ = nullptr;
    QCheckBox* shuffle_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* mirror_ = nullptr;
};

}  // namespace rzk
