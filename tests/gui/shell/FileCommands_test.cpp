// SPDX-License-Identifier: GPL-3.0-or-later
// A file whose extension block is damaged: the counted records load, the
// window says so, and the save that drops the block asks first.
#include "gui/shell/FileCommands.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "core/data/ExtensionBlock.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Writes a table file with a broken block behind its records, loads it through the file commands,
// and follows what the user is told and asked until the block is gone. The helper here reads the
// raw bytes back, so the test can tell an untouched file from a rewritten one. The steps build on
// each other: the refused save must leave the damaged file in place for the confirmed one.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileCommands, ADamagedBlockIsToldOnLoadAndItsLossAskedOnTheFirstSave) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("liga.rzk")).toStdString();
    const Document made = test::NewSeason({"Eintracht", "Borussia", "Dynamo", "Union"});
    const std::vector<std::uint8_t> records = EncodeTable(*made.season);
    std::vector<std::uint8_t> damaged = records;
    // The length 9 is needed because the literal holds a zero byte; without it the string would
    // end after five characters.
    for (char c : std::string("RZKX\x01\x00TAG", 9)) damaged.push_back(static_cast<std::uint8_t>(c));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));

    Document doc;
    test::ScriptedServices env;
    FileCommands files(doc, env.services, nullptr);
    ASSERT_TRUE(files.readTable(path));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].notice, (Notice{"Hinweis", kBlockDamagedText, Icon::Exclamation}));
    EXPECT_EQ(doc.season->teams.size(), 4u);

    env.messages.answers = {Messages::Answer::No};
    EXPECT_EQ(files.save(), SaveResult::Cancelled);
    EXPECT_EQ(env.messages.lastText(), kBlockLostQuestion);
    EXPECT_EQ(FileBytes(path), damaged);

    env.messages.answers = {Messages::Answer::Yes};
    EXPECT_EQ(files.save(), SaveResult::Saved);
    EXPECT_EQ(FileBytes(path).size(), records.size());  // the counted records, no block
    EXPECT_FALSE(LoadTableFile(path)->extension.damaged);
    EXPECT_EQ(files.save(), SaveResult::Saved);  // asked only once
    // One notice on loading and two questions, answered No and Yes; the last save added none.
    EXPECT_EQ(env.messages.shown.size(), 3u);
}

}  // namespace
}  // namespace rzk
