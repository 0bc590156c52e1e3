#pragma once
// How many spectators came on each match day of the season: one point per
// day. Read-only.

#include "gui/widgets/RzkDialog.h"

namespace rzk {

class SpectatorChartDialog : public RzkDialog {
    Q_OBJECT
public:
    SpectatorChartDialog(Document& doc, Services& services, QWidget* parent = nullptr);
};

}  // namespace rzk
