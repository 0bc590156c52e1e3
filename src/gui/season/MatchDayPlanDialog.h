// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Planning one match day: teams move from the selection list into home and
// guest slots, ten rows a page, with optional tips. "&Weiter..." checks the
// first page and keeps its pairings here; only OK stores the day.

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "core/season/PlanMatchDay.h"
#include "gui/widgets/RzkDialog.h"
#include "gui/widgets/TypeAhead.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace rzk {

class MatchDayPlanDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kRowsPerPage = 10;
    static constexpr int kSlots = 2 * kRowsPerPage;

    MatchDayPlanDialog(Document& doc, Services& services, QWidget* parent);

    // The team shown in slot 11..30 ("" when empty).
    QString slotTeam(int id) const;
    bool onSecondPage() const { return secondPage_; }

protected:
    void confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTeam(QListWidgetItem* item);  // into the first free slot, home before guest
    void emptySlot(int id);                 // a slot clicked or Return on it: its team goes back to the list
    void nextPage();
    void setSlotTeam(int id, const QString& team);
    std::vector<PlanRow> pageRows() const;
    Outcome checkPlacement(const QString& home, const QString& guest) const;
    int restCount() const;  // teams that rest on a day: 1 in a league of odd size
    void showRest();

    Document& doc_;
    QComboBox* day_ = nullptr;
    QLineEdit* kickoff_ = nullptr;  // the day's, every pairing takes it
    QListWidget* choice_ = nullptr;
    QList<QPushButton*> slots_;  // ids 11..30
    QList<QLineEdit*> tips_;     // ids 31..50
    QList<QLabel*> labels_;      // ids 51..60
    QPushButton* next_ = nullptr;
    QLabel* rest_ = nullptr;  // "spielfrei: X"

    bool secondPage_ = false;
    int placed_ = 0;       // teams placed on the first page
    std::string dayText_;  // the day as it was when the first page was checked
    std::vector<PlanRow> firstPage_;
    std::optional<TypeAhead> typeAhead_;
};

}  // namespace rzk
