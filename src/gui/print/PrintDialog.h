#pragma once
// "Druckausgabe...": what to print, then Qt's print preview with the
// system's printers, or straight into a PDF file. Entries whose view this
// build does not have stay disabled.

#include <QPushButton>  // RzkDialog.h needs it complete
#include <QString>
#include <optional>
#include <vector>

#include "paint/PrintDocument.h"
#include "gui/widgets/RzkDialog.h"

class QCheckBox;
class QComboBox;

namespace rzk {

class PrintDialog : public RzkDialog {
    Q_OBJECT
public:
    PrintDialog(Document& doc, Services& services, QWidget* parent = nullptr);

    // The ticked entries, the chosen day with those that need one.
    std::vector<ExportRequest> requests() const;
    // The pages of the ticked entries; nullopt (after a message) when none is ticked.
    std::optional<PrintDocument> document();

protected:
    void confirm() override;  // opens the preview

private:
    void savePdf();
    void syncDayEntries();
    std::vector<QCheckBox*> entries() const;
    void rememberChoice();

    Document& doc_;
    QCheckBox* standings_ = nullptr;
    QCheckBox* matchDay_ = nullptr;
    QCheckBox* seasonScorers_ = nullptr;
    QCheckBox* dayScorers_ = nullptr;
    QCheckBox* general_ = nullptr;
    QCheckBox* qualification_ = nullptr;
    QComboBox* day_ = nullptr;
    QCheckBox* windowColours_ = nullptr;
};

}  // namespace rzk
