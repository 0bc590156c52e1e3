#pragma once
// What a season operation tells the user: a message box's caption, text and icon.

#include <functional>
#include <optional>
#include <string>

namespace rzk {

enum class Icon { None, Exclamation, Question, Stop, Information };

struct Notice {
    std::string caption;
    std::string text;
    Icon icon = Icon::Exclamation;

    friend bool operator==(const Notice&, const Notice&) = default;
};

// Result of a confirmation: either done, or refused with the message to show.
struct Outcome {
    std::optional<Notice> refusal;

    bool ok() const { return !refusal.has_value(); }
    static Outcome Done() { return {}; }
    static Outcome Refused(std::string caption, std::string text, Icon icon = Icon::Exclamation) {
        return Outcome{Notice{std::move(caption), std::move(text), icon}};
    }
};

// A yes/no question an operation asks before a risky change; true = "Ja".
using Ask = std::function<bool(const Notice&)>;

}  // namespace rzk
