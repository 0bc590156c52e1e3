// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a season operation tells the user: a message box's caption, text and icon.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rzk {

enum class Icon { None, Exclamation, Question, Stop, Information };

struct Notice {
    std::string caption;
    std::string text;
    Icon icon = Icon::Exclamation;

    friend bool operator==(const Notice&, const Notice&) = default;
};

// Where in a dialog's grid of entries the refusal points: the team (0 home,
// 1 guest), the row (0-based) and the column (0 the player or first field,
// 1 the number or second field), so the dialog can put the focus there.
struct FieldAt {
    int side = 0;
    int row = 0;
    int column = 0;

    friend bool operator==(const FieldAt&, const FieldAt&) = default;
};

// Result of a confirmation: either done, or refused with the message to show.
// A done change may carry notes: what it also did that the user should know
// (records it cleared so that nothing points at a player no longer there).
struct Outcome {
    std::optional<Notice> refusal;
    std::vector<std::string> notes;
    std::optional<FieldAt> at;  // the first field at fault, where the operation can tell

    bool ok() const { return !refusal.has_value(); }
    Outcome& pointAt(FieldAt field) {
        at = field;
        return *this;
    }
    static Outcome Done() { return {}; }
    static Outcome Refused(std::string caption, std::string text, Icon icon = Icon::Exclamation) {
        Outcome outcome;
        outcome.refusal = Notice{std::move(caption), std::move(text), icon};
        return outcome;
    }
};

// The user said "Nein" to a question: not done, and nothing to show.
// Such an Outcome is refused with an empty notice text.
inline Outcome Declined() { return Outcome::Refused("", "", Icon::None); }
inline bool WasDeclined(const Outcome& outcome) { return !outcome.ok() && outcome.refusal->text.empty(); }

// A yes/no question an operation asks before a risky change; true = "Ja".
using Ask = std::function<bool(const Notice&)>;

}  // namespace rzk
