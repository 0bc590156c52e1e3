// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo for the open season. Every confirmed change reaches the
// document, which tells this history; each becomes one step holding the
// season before and after, so no dialog needs undo logic of its own. The
// modified flag follows the stack's clean state.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <string_view>

#include "core/data/Document.h"
#include "core/data/SeasonSnapshot.h"

namespace rzk {

inline constexpr const char* kUndoText = "&Rückgängig";
inline constexpr const char* kRedoText = "&Wiederherstellen";
inline constexpr int kUndoSteps = 100;

class UndoHistory : public QObject, public ChangeListener {
    Q_OBJECT
public:
    explicit UndoHistory(Document& doc, QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack& stack() { return stack_; }

    // A new history for the season now open, or for none. `saved`: the
    // season is as on disk, so undoing back to here clears the modified flag.
    void start(bool saved);
    void markSaved();

    // The name for changes whose operation gives none (the running command).
    void setFallbackName(const QString& name) { fallback_ = name; }

    // A change that reached the season without a confirmation becomes a step too.
    void recordUnconfirmed();

    void changeConfirmed(std::string_view what) override;

signals:
    void restored();  // undo or redo put another state into the document

private:
    friend class SeasonStep;
    void push(const QString& name);
    void show(const SeasonSnapshot& state);

    Document& doc_;
    QUndoStack stack_;
    std::optional<SeasonSnapshot> current_;  // the state the last step left
    QString fallback_;
};

}  // namespace rzk
