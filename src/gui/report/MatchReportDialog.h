// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Spielbericht": one pairing's whole match on six pages (result and line-ups,
// bench, substitutions, cards, goals, spectators), typed rather than picked.
// One "&Ok" checks every page as the single dialogs do and writes all at once;
// Escape after changes asks before throwing them away.
// Return moves on to the next entry (from a number field as from its row's
// player) and from a page's last one to the next page; Return in an empty
// entry of a list skips the rest of that list.

#include <QMap>
#include <array>
#include <memory>
#include <vector>

#include "core/report/MatchReport.h"
#include "gui/teams/PlayerField.h"
#include "gui/widgets/RzkDialog.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace rzk {

class MatchReportDialog : public RzkDialog {
    Q_OBJECT
public:
    MatchReportDialog(Document& doc, Services& services, const PairingRef& pairing,
                      QWidget* parent = nullptr);
    ~MatchReportDialog() override;

    QTabWidget* pages() const { return pages_; }

public slots:
    void reject() override;

protected:
    void confirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SlotRow {
        PlayerField* player = nullptr;
        QLineEdit* shirt = nullptr;
    };
    struct GoalLine {
        QLineEdit* minute = nullptr;
        PlayerField* scorer = nullptr;
        QCheckBox* ownGoal = nullptr;
        QLineEdit* home = nullptr;
        QLineEdit* guest = nullptr;
    };
    // Where Return goes from an entry: the next entry of its page, and from
    // an empty one possibly further (`whenEmpty`); past the end, the next page.
    struct Stop {
        int page = 0;
        int index = 0;    // in the page's stops
        int section = 0;  // a team's list, say; an empty entry may skip to the next
        bool skipsWhenEmpty = false;
    };

    template <std::size_t N, std::size_t M>
    QWidget* buildPlayersPage(const QString& homeTitle, const QString& guestTitle,
                              std::array<std::array<SlotRow, N>, 2>& rows, const int (&firstIds)[2],
                              const std::array<PlayerSlot, M>& home, const std::array<PlayerSlot, M>& guest);
    QWidget* buildLineUpPage(const MatchReportInput& stored);
    QWidget* buildBenchPage(const MatchReportInput& stored);
    QWidget* buildSubstitutionsPage(const MatchReportInput& stored);
    QWidget* buildCardsPage(const MatchReportInput& stored);
    QWidget* buildGoalsPage(const MatchReportInput& stored);
    QWidget* buildSpectatorsPage(const MatchReportInput& stored);

    template <std::size_t N, std::size_t M>
    void addSlots(QWidget* page, QGridLayout* grid, int column, std::array<SlotRow, N>& rows, int firstId,
                  const std::array<PlayerSlot, M>& stored, int side);
    void addStop(int page, QWidget* widget, int section, bool skipsWhenEmpty);
    void moveOn(QWidget* from);
    void pageShown(int page);
    void refreshChoices();
    void updateCardsShown(int side);
    void fillRunningScore(int row);
    void updateResultShown();
    void showFault(const MatchReportOutcome& result);

    MatchReportInput read() const;
    std::vector<PlayerChoice> fielded(int side, bool lineUp) const;
    SlotShirts shownSlotShirts(int side) const;

    Document& doc_;
    PairingRef pairing_;
    ScorerSource source_ = ScorerSource::Squad;
    QTabWidget* pages_ = nullptr;
    std::array<QLineEdit*, 2> result_{};
    QLabel* resultShown_ = nullptr;
    MatchReportInput opened_;  // as the dialog showed it first: what Escape would throw away
    std::array<std::array<SlotRow, kLineupSlots>, 2> lineUp_;
    std::array<std::array<SlotRow, kRecordBenchSlots>, 2> bench_;
    std::array<std::array<std::array<PlayerField*, 2>, kRecordSubstitutions>, 2>
        substitutions_{};  // side, s, off/on
    std::array<QLineEdit*, 2> cards_{};
    std::array<QLabel*, 2> cardsShown_{};
    std::array<GoalLine, kMaxGoals> goals_;
    QLineEdit* spectators_ = nullptr;
    std::vector<std::vector<QWidget*>> stops_;  // per page, in Return order
    QMap<QObject*, Stop> stopOf_;
    QMap<QObject*, QWidget*> returnAs_;  // a number field: Return goes on as from its row's player
};

}  // namespace rzk
