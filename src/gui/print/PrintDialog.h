// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Druckausgabe...": what to print, then Qt's print preview with the
// system's printers, or straight into a PDF file. Every view that exports is
// offered, with the day, the game or the two teams it needs; entries whose
// day or teams the season lacks stay disabled.

#include <QPushButton>  // RzkDialog.h needs it complete
#include <QString>
#include <optional>
#include <vector>

#include "paint/PrintDocument.h"
#include "gui/widgets/RzkDialog.h"

class QCheckBox;
class QComboBox;

namespace rzk {

struct ViewEntry;

class PrintDialog : public RzkDialog {
    Q_OBJECT
public:
    PrintDialog(Document& doc, Services& services, QWidget* parent = nullptr);

    // The ticked entries, each with the chosen arguments it takes.
    std::vector<ExportRequest> requests() const;
    // The pages of the ticked entries; nullopt (after a message) when none is ticked.
    std::optional<PrintDocument> document();

protected:
    void confirm() override;  // opens the preview

private:
    struct Entry {
        QCheckBox* box;
        const ViewEntry* view;
    };
    void savePdf();
    void syncChoosers();
    void fillPairings();
    void restoreChoice();
    void rememberChoice();

    Document& doc_;
    std::vector<Entry> entries_;
    QComboBox* day_ = nullptr;
    QComboBox* pairing_ = nullptr;
    QComboBox* team1_ = nullptr;
    QComboBox* team2_ = nullptr;
    QCheckBox* windowColours_ = nullptr;
    QCheckBox* tips_ = nullptr;
    QCheckBox* wideOnA3_ = nullptr;
};

}  // namespace rzk
