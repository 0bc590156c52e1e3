#include "gui/print/PrintDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/data/TableFile.h"
#include "core/data/Texts.h"
#include "core/season/MatchDayView.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

QCheckBox* AddEntry(QVBoxLayout* into, const QString& text, const char* name, const char* kind) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setEnabled(ExportAvailable(kind));
    into->addWidget(box);
    return box;
}

}  // namespace

PrintDialog::PrintDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Druckausgabe"), cmd::Print, parent), doc_(doc) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Was soll gedruckt werden?")));
    standings_ = AddEntry(layout, QStringLiteral("&Tabelle"), "standings", "standings");
    matchDay_ =
        AddEntry(layout, QStringLiteral("&Spieltag mit Ergebnissen und Tipps"), "matchday", "matchday");
    seasonScorers_ = AddEntry(layout, QStringLiteral("Torschützen der Sa&ison"), "scorers", "scorers");
    dayScorers_ = AddEntry(layout, QStringLiteral("Torschüt&zen des Spieltags"), "scorersDay", "scorers-day");
    general_ = AddEntry(layout, QStringLiteral("All&gemeine Statistik"), "general", "general");
    qualification_ = AddEntry(layout, QStringLiteral("&Qualifikation"), "qualification", "qualification");

    auto* dayRow = new QHBoxLayout;
    auto* dayLabel = new QLabel(QStringLiteral("Spieltag-&Nr.:"));
    day_ = new QComboBox;
    day_->setObjectName(QStringLiteral("day"));
    dayLabel->setBuddy(day_);
    if (doc_.season) {
        for (int d : PlannedDays(*doc_.season)) day_->addItem(QString::number(d), d);
        const int current = day_->findData(doc_.season->header.currentDay);
        if (current >= 0) day_->setCurrentIndex(current);
    }
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(day_);
    dayRow->addStretch();
    layout->addLayout(dayRow);

    // Without a planned day there is no match day to print.
    if (day_->count() == 0) {
        matchDay_->setEnabled(false);
        dayScorers_->setEnabled(false);
    }
    windowColours_ = new QCheckBox(QStringLiteral("Tabelle in den &Farben des Fensters"));
    windowColours_->setObjectName(QStringLiteral("windowColours"));
    layout->addWidget(windowColours_);

    if (!doc_.season) {
        for (QCheckBox* box : entries()) box->setEnabled(false);
        windowColours_->setEnabled(false);
    }
    // What was ticked last time, or the standings.
    if (doc_.printChoice.empty()) {
        standings_->setChecked(standings_->isEnabled());
    } else {
        for (QCheckBox* box : entries())
            box->setChecked(box->isEnabled() && std::find(doc_.printChoice.begin(), doc_.printChoice.end(),
                                                          ss(box->objectName())) != doc_.printChoice.end());
        windowColours_->setChecked(std::find(doc_.printChoice.begin(), doc_.printChoice.end(),
                                             "windowColours") != doc_.printChoice.end());
    }
    connect(matchDay_, &QCheckBox::toggled, this, &PrintDialog::syncDayEntries);
    connect(dayScorers_, &QCheckBox::toggled, this, &PrintDialog::syncDayEntries);
    syncDayEntries();

    QBoxLayout* buttons = makeButtonRow();
    auto* pdf = new QPushButton(QStringLiteral("Als &PDF speichern..."));
    pdf->setObjectName(QStringLiteral("pdf"));
    pdf->setAutoDefault(false);
    buttons->insertWidget(2, pdf);  // after the stretch and "&Ok"
    connect(pdf, &QPushButton::clicked, this, &PrintDialog::savePdf);
    layout->addLayout(buttons);
    // Tab follows the row as it is seen: Ok, PDF, Abbruch, Hilfe (once all
    // of them belong to this dialog, or Qt refuses the order).
    setTabOrder(button(kOkButton), pdf);
    setTabOrder(pdf, button(kCancelButton));
    standings_->setFocus();
}

std::vector<QCheckBox*> PrintDialog::entries() const {
    return {standings_, matchDay_, seasonScorers_, dayScorers_, general_, qualification_};
}

void PrintDialog::rememberChoice() {
    doc_.printChoice.clear();
    for (QCheckBox* box : entries())
        if (box->isChecked()) doc_.printChoice.push_back(ss(box->objectName()));
    if (windowColours_->isChecked()) doc_.printChoice.push_back("windowColours");
}

void PrintDialog::syncDayEntries() { day_->setEnabled(matchDay_->isChecked() || dayScorers_->isChecked()); }

std::vector<ExportRequest> PrintDialog::requests() const {
    std::vector<ExportRequest> out;
    const std::string day = ss(day_->currentText());
    const auto add = [&](QCheckBox* box, const char* kind, bool withDay) {
        if (box->isEnabled() && box->isChecked())
            out.push_back({kind, withDay ? std::vector<std::string>{day} : std::vector<std::string>{}});
    };
    add(standings_, "standings", false);
    add(matchDay_, "matchday", true);
    add(seasonScorers_, "scorers", false);
    add(dayScorers_, "scorers-day", true);
    add(general_, "general", false);
    add(qualification_, "qualification", false);
    return out;
}

std::optional<PrintDocument> PrintDialog::document() {
    if (!doc_.season) {
        showNotice(Notice{"Druckausgabe", "Es ist keine Tabelle geladen, die gedruckt werden könnte.",
                          Icon::Exclamation});
        return std::nullopt;
    }
    const std::vector<ExportRequest> entries = requests();
    if (entries.empty()) {
        showNotice(
            Notice{"Druckausgabe", "Bitte wählen Sie aus, was gedruckt werden soll.", Icon::Exclamation});
        return std::nullopt;
    }
    try {
        rememberChoice();
        return PrintDocument(*doc_.season, ExportItemsOf(*doc_.season, entries), FontList(),
                             PrintOptions{windowColours_->isChecked(), {}});
    } catch (const std::exception& e) {  // a view refused its day: say so, print nothing
        showNotice(Notice{"Druckausgabe", e.what(), Icon::Exclamation});
        return std::nullopt;
    }
}

void PrintDialog::confirm() {
    const std::optional<PrintDocument> pages = document();
    if (!pages) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(doc_.season ? qs(doc_.season->header.tableName) : QString());
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&pages](QPrinter* target) { pages->print(*target); });
    preview.exec();
    accept();
}

void PrintDialog::savePdf() {
    const std::optional<PrintDocument> pages = document();
    if (!pages) return;
    // The table name as a file name: a "/" (as in "1995/96") would name a folder.
    std::string name = doc_.season->header.tableName.empty() ? "Tabelle" : doc_.season->header.tableName;
    std::replace(name.begin(), name.end(), '/', '-');
    const std::optional<std::string> path =
        services_.files.choose(this, "Als PDF speichern", FileMode::Save, name + ".pdf");
    if (!path) return;
    const QByteArray bytes = pages->pdf();
    std::string reason;
    if (!SaveFileAtomically(
            *path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &reason)) {
        showNotice(
            Notice{kErrorCaption, "Die PDF-Datei kann nicht gespeichert werden. " + reason, Icon::Stop});
        return;
    }
    accept();
}

}  // namespace rzk
