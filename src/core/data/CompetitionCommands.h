// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu commands of a league's own rulings. Neither is in the stored menu
// state: "Spielwertung" needs a planned day, as the match report does;
// "Mannschaft zurückziehen" follows the open season alone.

namespace rzk::cmd {
inline constexpr int AwardResult = 126, WithdrawTeam = 130;
}  // namespace rzk::cmd
