// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The champion or the promoted teams, the UEFA-cup places and the relegated
// teams, from the standings and the qualification settings. Read-only; the
// leader's name is drawn large on button 94.

#include <QFont>
#include <QPushButton>

#include "paint/FontList.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

// Button 94: shows a name in a font of its own, centred at the top.
class LeaderButton : public QPushButton {
    Q_OBJECT
public:
    LeaderButton(const QFont& font, QWidget* parent);
    void setLeader(const QString& name) {
        leader_ = name;
        update();
    }
    const QString& leader() const { return leader_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font_;
    QString leader_;
};

class QualificationDialog : public RzkDialog {
    Q_OBJECT
public:
    QualificationDialog(Document& doc, Services& services, QWidget* parent = nullptr);
    // The installed faces given (tests).
    QualificationDialog(Document& doc, Services& services, const FontList& fonts, QWidget* parent = nullptr);

    const QFont& leaderFont() const { return font_; }

private:
    QFont font_;
};

}  // namespace rzk
