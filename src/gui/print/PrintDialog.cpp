// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/print/PrintDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "core/data/Lookups.h"
#include "core/data/TableFile.h"
#include "core/data/Texts.h"
#include "core/season/MatchDayView.h"
#include "core/views/ViewRegistry.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {

// "scorers-day" -> "scorersDay": the check box's name, also what is remembered.
QString BoxName(const std::string& kind) {
    // Drops each hyphen and turns the next letter into a capital: "standings-after" becomes
    // "standingsAfter". The result is what printChoice stores, so renaming a view makes its
    // remembered tick disappear.
    QString name;
    bool upper = false;
    for (const char c : kind) {
        if (c == '-') {
            upper = true;
            continue;
        }
        name += upper ? QChar::fromLatin1(c).toUpper() : QChar::fromLatin1(c);
        upper = false;
    }
    return name;
}

// A pairing is chosen within a day, so both kinds need the day chooser.
bool TakesDay(ViewArgKind args) { return args == ViewArgKind::Day || args == ViewArgKind::DayAndPairing; }

// A remembered argument: "day:5" gives 5 for "day".
std::optional<int> Remembered(const std::vector<std::string>& choice, const std::string& key) {
    // The entry must start with the key, followed by a colon and at least one character. "day:" is
    // skipped, and so is a box name such as "scorersDay", which has no colon. The first match
    // counts.
    for (const std::string& entry : choice)
        if (entry.size() > key.size() + 1 && entry.compare(0, key.size(), key) == 0 &&
            entry[key.size()] == ':')
            return std::atoi(entry.c_str() + key.size() + 1);
    return std::nullopt;
}

}  // namespace

// The order matters: the choosers are filled first, then entries are enabled by what the choosers
// hold, then the last choice is restored, which needs both. Without a season the dialog still
// opens, with its entries disabled.
PrintDialog::PrintDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Druckausgabe"), cmd::Print, parent), doc_(doc) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Was soll gedruckt werden?"), this));
    // Two columns, so that every entry stays on screen; Tab runs down the
    // left column, then down the right one, as the boxes are created.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    std::vector<const ViewEntry*> printed;
    for (const ViewEntry& e : ViewEntries())
        if (e.item) printed.push_back(&e);
    // The first half goes to the left column, and with an odd number the left one gets the extra
    // box: of 15 entries, k from 0 to 7 go left and 8 to 14 go right.
    for (std::size_t k = 0; k < printed.size(); ++k) {
        auto* box = new QCheckBox(qs(printed[k]->printLabel), this);
        box->setObjectName(BoxName(printed[k]->name));
        (2 * k < printed.size() ? left : right)->addWidget(box);
        // Keeps the box together with its view, which later gives the name and the kind of
        // arguments. The pointer leads into the static list of ViewEntries and stays valid.
        entries_.push_back({box, printed[k]});
    }
    left->addStretch();
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);

    auto* choosers = new QGridLayout;
    // The label becomes the chooser's buddy, so the letter after '&' in the label moves the focus
    // to the combo box.
    const auto addChooser = [&](const QString& text, const char* name) {
        auto* label = new QLabel(text, this);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        label->setBuddy(combo);
        const int row = choosers->rowCount();
        choosers->addWidget(label, row, 0);
        choosers->addWidget(combo, row, 1);
        return combo;
    };
    day_ = addChooser(QStringLiteral("Spieltag-&Nr.:"), "day");
    pairing_ = addChooser(QStringLiteral("Spie&l:"), "pairing");
    team1_ = addChooser(QStringLiteral("Mannschaft &1:"), "team1");
    team2_ = addChooser(QStringLiteral("Mannschaft &2:"), "team2");
    // The third column is empty and takes the spare width, so the choosers stay together at the
    // left.
    choosers->setColumnStretch(2, 1);
    layout->addLayout(choosers);
    if (doc_.season) {
        // The number is stored as the item's data as well. Later code reads the data, so the
        // visible text could change without harm.
        for (int d : PlannedDays(*doc_.season)) day_->addItem(QString::number(d), d);
        for (const TeamEntry& team : doc_.season->teams) {
            team1_->addItem(qs(team.name), team.id);
            team2_->addItem(qs(team.name), team.id);
        }
        // Starts with the opening day. findData gives -1 when that day is not in the list, and
        // then the first planned day stays selected.
        const int current = day_->findData(OpeningDay(*doc_.season));
        if (current >= 0) day_->setCurrentIndex(current);
        // Starts the second chooser on the second team, so that two different teams are offered.
        // With one team the index is 0, with none it is -1, which means no selection.
        team2_->setCurrentIndex(std::min(1, team2_->count() - 1));
    }
    // Connected after the days are filled in, so that adding them does not rebuild the pairings;
    // restoreChoice fills them for the first time.
    connect(day_, &QComboBox::currentIndexChanged, this, &PrintDialog::fillPairings);

    // An entry is offered when what it needs is there.
    for (const Entry& e : entries_) {
        // requests() leaves out disabled entries, so this test also keeps a day or team entry from
        // being printed without its arguments. The place curve needs no team chooser, since it is
        // printed for every team.
        const bool needsDay = TakesDay(e.view->takes);
        const bool needsTeams = e.view->takes == ViewArgKind::TwoTeams;
        e.box->setEnabled(doc_.season && (!needsDay || day_->count() > 0) &&
                          (!needsTeams || team1_->count() >= 2));
    }
    windowColours_ = new QCheckBox(QStringLiteral("Tabelle in den &Farben des Fensters"), this);
    windowColours_->setObjectName(QStringLiteral("windowColours"));
    windowColours_->setEnabled(doc_.season.has_value());
    layout->addWidget(windowColours_);
    // Tips are the members' own; they go on paper only when asked for, every time.
    tips_ = new QCheckBox(QStringLiteral("&Tipps drucken"), this);
    tips_->setObjectName(QStringLiteral("tips"));
    tips_->setEnabled(doc_.season.has_value());
    layout->addWidget(tips_);
    wideOnA3_ = new QCheckBox(QStringLiteral("Kreuztabelle auf A&3 (quer)"), this);
    wideOnA3_->setObjectName(QStringLiteral("wideOnA3"));
    wideOnA3_->setEnabled(doc_.season.has_value());
    layout->addWidget(wideOnA3_);

    // Restored before the boxes are connected, so that setting the ticks does not run syncChoosers
    // for each one; the single call afterwards brings the choosers in line.
    restoreChoice();
    for (const Entry& e : entries_) connect(e.box, &QCheckBox::toggled, this, &PrintDialog::syncChoosers);
    syncChoosers();

    QBoxLayout* buttons = makeButtonRow();
    auto* pdf = new QPushButton(QStringLiteral("Als &PDF speichern..."));
    pdf->setObjectName(QStringLiteral("pdf"));
    // Without this the button could become the dialog's default while it has the focus, and Enter
    // would save a PDF.
    pdf->setAutoDefault(false);
    buttons->insertWidget(2, pdf);  // after the stretch and "&Ok"
    connect(pdf, &QPushButton::clicked, this, &PrintDialog::savePdf);
    layout->addLayout(buttons);
    // Tab follows the row as it is seen: Ok, PDF, Abbruch, Hilfe (once all
    // of them belong to this dialog, or Qt refuses the order).
    setTabOrder(button(kOkButton), pdf);
    setTabOrder(pdf, button(kCancelButton));
    entries_.front().box->setFocus();
}

// Runs whenever another day is selected. It keeps the place in the list, not the teams: with the
// third pairing chosen, the new day shows its third one too, or its last one if it has fewer.
void PrintDialog::fillPairings() {
    // Has to be read before clear(), which resets the index to -1.
    const int kept = pairing_->currentIndex();
    pairing_->clear();
    // An empty chooser has no data and gives 0, which the test below turns away, leaving the list
    // of pairings empty.
    const int day = day_->currentData().toInt();
    if (!doc_.season || day < 1 || day > kMaxDays) return;
    const auto& pairings = doc_.season->days[static_cast<std::size_t>(day - 1)];
    // The item's data is the pairing's number counted from 1, the form in which PairingArg takes
    // it as its second argument.
    for (std::size_t k = 0; k < pairings.size(); ++k)
        pairing_->addItem(qs(TeamNameById(doc_.season->teams, pairings[k].homeTeam) + " – " +
                             TeamNameById(doc_.season->teams, pairings[k].guestTeam)),
                          static_cast<int>(k) + 1);
    pairing_->setCurrentIndex(std::clamp(kept, 0, pairing_->count() - 1));
}

// What was chosen last time, or the standings.
void PrintDialog::restoreChoice() {
    const std::vector<std::string>& choice = doc_.printChoice;
    // A value that the chooser does not hold, such as a day that is no longer planned, leaves the
    // selection as it is.
    const auto pick = [&](QComboBox* combo, const char* key) {
        if (const std::optional<int> value = Remembered(choice, key)) {
            const int index = combo->findData(*value);
            if (index >= 0) combo->setCurrentIndex(index);
        }
    };
    pick(day_, "day");
    // Called directly because the combo box sends no signal when the remembered day is already
    // selected. The pairing can be picked only after the list belongs to the right day.
    fillPairings();
    pick(pairing_, "pairing");
    pick(team1_, "team1");
    pick(team2_, "team2");
    // Nothing remembered yet: tick the first entry, the standings, unless it is disabled for want
    // of a season.
    if (choice.empty()) {
        entries_.front().box->setChecked(entries_.front().box->isEnabled());
        return;
    }
    const auto chosen = [&](const QString& name) {
        return std::find(choice.begin(), choice.end(), ss(name)) != choice.end();
    };
    // A remembered entry that cannot be used now stays unticked, so that it does not end up in the
    // print unseen.
    for (const Entry& e : entries_) e.box->setChecked(e.box->isEnabled() && chosen(e.box->objectName()));
    windowColours_->setChecked(chosen(windowColours_->objectName()));
}

// Replaces the whole list: box names for the ticks, "key:value" for the choosers, for example
// "standings", "scorersDay", "day:5". The boxes for tips and for A3 are left out, so both start
// unticked each time the dialog opens.
void PrintDialog::rememberChoice() {
    std::vector<std::string>& choice = doc_.printChoice;
    choice.clear();
    for (const Entry& e : entries_)
        if (e.box->isChecked()) choice.push_back(ss(e.box->objectName()));
    if (windowColours_->isChecked()) choice.push_back("windowColours");
    // Saves the item's data, which is what findData looks for in restoreChoice: the day, the
    // pairing's number or the team's id, not the name. An empty chooser saves nothing.
    const auto keep = [&](QComboBox* combo, const char* key) {
        if (combo->currentIndex() >= 0)
            choice.push_back(std::string(key) + ":" + ss(combo->currentData().toString()));
    };
    keep(day_, "day");
    keep(pairing_, "pairing");
    keep(team1_, "team1");
    keep(team2_, "team2");
}

// A chooser is open while a ticked entry needs it.
void PrintDialog::syncChoosers() {
    // The flags gather over all ticked entries, so a chooser closes only when the last entry that
    // needs it is unticked. A pairing entry opens the day and the pairing chooser together.
    bool day = false, pairing = false, teams = false;
    for (const Entry& e : entries_) {
        if (!e.box->isEnabled() || !e.box->isChecked()) continue;
        day = day || TakesDay(e.view->takes);
        pairing = pairing || e.view->takes == ViewArgKind::DayAndPairing;
        teams = teams || e.view->takes == ViewArgKind::TwoTeams;
    }
    day_->setEnabled(day);
    pairing_->setEnabled(pairing);
    team1_->setEnabled(teams);
    team2_->setEnabled(teams);
}

// Turns the ticks into the requests that ExportItemsOf takes, in the order of the view list,
// whatever the order of ticking. All arguments are text.
std::vector<ExportRequest> PrintDialog::requests() const {
    std::vector<ExportRequest> out;
    const std::string day = ss(day_->currentData().toString());
    for (const Entry& e : entries_) {
        if (!e.box->isEnabled() || !e.box->isChecked()) continue;
        // The reference leads into the vector and is used up before the next entry is added, which
        // may move the elements.
        ExportRequest& r = out.emplace_back(ExportRequest{e.view->name, {}});
        switch (e.view->takes) {
        case ViewArgKind::Day: r.args = {day}; break;
        // Two arguments, the day and the pairing's number, so that two pairings with the same
        // teams cannot be mixed up.
        case ViewArgKind::DayAndPairing: r.args = {day, ss(pairing_->currentData().toString())}; break;
        // Teams go by name, not by the id stored in the item's data.
        case ViewArgKind::TwoTeams: r.args = {ss(team1_->currentText()), ss(team2_->currentText())}; break;
        case ViewArgKind::None:
        case ViewArgKind::SomeTeams: break;  // the place curve of every team
        }
    }
    return out;
}

// Builds the pages for both the preview and the PDF. An empty result means that the user has
// already seen a message, so callers just return and the dialog stays open.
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
        // Remembered before the items are made, so the choice survives even when a view refuses
        // its arguments.
        rememberChoice();
        std::vector<ExportItem> items = ExportItemsOf(*doc_.season, entries);
        // The tips are taken out of the items before the pages are made from them, so the preview,
        // the print and the PDF all lack them.
        if (!tips_->isChecked()) WithoutTips(items);
        return PrintDocument(*doc_.season, std::move(items), FontList(),
                             PrintOptions{windowColours_->isChecked(), {}, wideOnA3_->isChecked()});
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
    // The preview asks for the pages again whenever it has to redraw them, for instance after a
    // change of paper size. The lambda holds pages by reference, which works because exec()
    // returns before pages goes out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&pages](QPrinter* target) { pages->print(*target); });
    preview.exec();
    // Reached when the preview is closed, whether something was printed or not.
    accept();
}

// The dialog closes only after the file is saved. When the file chooser is cancelled or saving
// fails it stays open with the choice unchanged, so the user can try again.
void PrintDialog::savePdf() {
    const std::optional<PrintDocument> pages = document();
    if (!pages) return;
    // The table name as a file name: a "/" (as in "1995/96") would name a folder.
    std::string name = doc_.season->header.tableName.empty() ? "Tabelle" : doc_.season->header.tableName;
    // "1995/96" is offered as "1995-96.pdf".
    std::replace(name.begin(), name.end(), '/', '-');
    const std::optional<std::string> path =
        services_.files.choose(this, "Als PDF speichern", FileMode::Save, name + ".pdf");
    if (!path) return;
    // Kept in a variable of its own, because the view handed to SaveFileAtomically points into
    // this memory. The size is passed along since a PDF may contain zero bytes, which would end a
    // C string early.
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
