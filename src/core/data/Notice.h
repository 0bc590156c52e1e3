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

// Result of a confirmation: either done, or refused with the message to show.
// A done change may carry notes: what it also did that the user should know
// (records it cleared so that nothing points at a player no longer there).
struct Outcome {
    std::optional<Notice> refusal;
    std::vector<std::string> notes;

    bool ok() const { return !refusal.has_value(); }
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
