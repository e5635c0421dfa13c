// Tests: AppendedFile, LogFile, ResumeNext
#include "base/os/Log.h"

#include "base/ResumeNext.h"
#include "tests/fakes/FullDisk.h"
#include "tests/fakes/System.h"
#include "tests/fakes/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace tessa {

namespace {

/// A log of the test's own, to which the whole program writes.
struct LogTest : testing::Test {
    LogTest() { Log::To(&log); }
    ~LogTest() override { Log::To(nullptr); }
    [[nodiscard]] std::string All() {
        std::string all;
        for (const std::string& line : log.LastLines(1000)) all += line + '\n';
        return all;
    }
    TemporaryFolder folder;
    std::int64_t now = 1'700'000'000;
    LogFile log{folder.Path("log"), [this] { return now; }};
};

TEST_F(LogTest, ALineHasTimeLevelPartAndWords) {
    Log::Note(LogLevel::Info, LogPart::Program, "started, build", 7);
    now += 1;
    Log::Note(LogLevel::Error, LogPart::Settings, "could not be saved");
    EXPECT_EQ(All(), "2023-11-14T22:13:20Z info program: started, build 7\n"
                     "2023-11-14T22:13:21Z error settings: could not be saved\n");
}

TEST_F(LogTest, ALineThatComesAgainIsCounted) {
    for (int i = 0; i < 1000; ++i) Log::Note(LogLevel::Warning, LogPart::Files, "no room");
    Log::Note(LogLevel::Info, LogPart::Files, "room");
    EXPECT_EQ(All(), "2023-11-14T22:13:20Z warning files: no room\n"
                     "2023-11-14T22:13:20Z   the line above came 999 times more\n"
                     "2023-11-14T22:13:20Z info files: room\n");
}

TEST_F(LogTest, TheFileIsTheUsersAloneAlsoOneOfAnEarlierVersion) {
    if (kOtherPlatform) GTEST_SKIP() << "files have no mode";
    ASSERT_EQ(::chmod(folder.Write("log", "old\n").c_str(), 0644), 0);
    Log::Note(LogLevel::Info, LogPart::Program, "started");
    struct stat facts {};
    ASSERT_EQ(::stat(folder.Path("log").c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600U);
}

TEST_F(LogTest, ItNeverGrowsBeyondAMegabyteAndKeepsTheNewest) {
    for (int i = 0; i < 6000; ++i) {
        log.Write(LogLevel::Info, LogPart::Program, std::to_string(i) + std::string(300, 'x'));
        if (i % 500 != 0) continue;
        ASSERT_LE(folder.Read("log").size(), LogFile::kMostBytes) << i;
    }
    const std::string bytes = folder.Read("log");
    EXPECT_LE(bytes.size(), LogFile::kMostBytes);
    EXPECT_GT(bytes.size(), LogFile::kMostBytes / 4);
    EXPECT_TRUE(bytes.starts_with("2023-11-14T22:13:20Z info program: ")) << "cut between two lines";
    EXPECT_NE(log.LastLines(1).at(0).find("5999xxx"), std::string::npos);
    if (kOtherPlatform) return; // files have no mode
    struct stat facts {};
    ASSERT_EQ(::stat(folder.Path("log").c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600U);
}

TEST_F(LogTest, TwoInstancesAndManyThreadsTearNoLine) {
    LogFile other(folder.Path("log"), [] { return std::int64_t{0}; });
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&, thread] {
            for (int i = 0; i < 300; ++i)
                (thread % 2 ? log : other).Write(LogLevel::Info, LogPart::Pages, std::to_string(thread * 1000 + i));
        });
    }
    for (auto& each : threads) each.join();
    const auto lines = log.LastLines(10000);
    EXPECT_EQ(lines.size(), 1200U);
    for (const std::string& line : lines) EXPECT_NE(line.find(" info pages: "), std::string::npos) << line;
}

TEST_F(LogTest, AFullDiskOrAMissingFolderDisturbsNobody) {
    if (kOtherPlatform) GTEST_SKIP() << "no disk can be made full";
    const std::size_t before = SkippedSteps();
    {
        const FullDisk full;
        for (int i = 0; i < 3; ++i) log.Write(LogLevel::Info, LogPart::Pages, std::to_string(i));
    }
    LogFile(folder.Path("none/log"), [] { return std::int64_t{0}; }).Write(LogLevel::Info, LogPart::Pages, "x");
    EXPECT_EQ(SkippedSteps(), before);
}

TEST_F(LogTest, AFailedStepSaysWhere) {
    ResumeNext(Outcome::Failed);
    ResumeNext(Outcome::Done);
    const std::string all = All();
    EXPECT_NE(all.find("warning program: a step failed at os/LogTest.cpp:"), std::string::npos) << all;
    EXPECT_EQ(log.LastLines(100).size(), 1U);
}

TEST_F(LogTest, AMistakeOfOursSaysWhereAndWhatOnTheStandardErrorAndInTheLog) {
    EXPECT_DEATH(Must(false), "tessaview: internal error at os/LogTest.cpp:.*TestBody");
    Must(true);
    // There what dies is another process, with a folder of its own.
    if (kOtherPlatform) return;
    const std::string all = All();
    EXPECT_NE(all.find("error program: internal error at os/LogTest.cpp:"), std::string::npos) << all;
}

TEST_F(LogTest, OfForeignWordsNoneCanBeAnAddressOrATitle) {
    for (const auto& [words, kept] : std::vector<std::pair<std::string, std::string>>{
             {"Could not load https://user:pass@bank.example/?token=1 at all.", "Could not load ... at all."},
             {"Cannot open /home/somebody/letter.txt: error 13", "Cannot open ... error 13"},
             {"page \"My secret bank account\" failed", "page ..."},
             {"host bank.example refused 10.0.0.1 and [::1]:80", "host ... refused ... and ..."},
             {"mail somebody@a.example now", "mail ... now"},
             {"call 4929123456789 B\xC3\xBC"
              "cher",
              "call ... ..."},
             {"it's 'a title of a page' here", "..."},
             {"titled \xE2\x80\x9CMy secret\xE2\x80\x9D page", "titled ..."},
             {std::string(30, 'x') + " y", "... y"},
             {"", ""}})
        EXPECT_EQ(Log::Harmless(words), kept) << words;
    Log::NoteForeign(LogLevel::Warning, "js", "My secret title");
    Log::NoteForeign(LogLevel::Warning, "qt.webengine.compositor", "bank");
    Log::NoteForeign(LogLevel::Warning, "qt.qpa.xcb", "no screens");
    EXPECT_EQ(All(), "2023-11-14T22:13:20Z warning desktop: js\n"
                     "2023-11-14T22:13:20Z warning desktop: qt.webengine.compositor\n"
                     "2023-11-14T22:13:20Z warning desktop: qt.qpa.xcb no screens\n");
}

TEST_F(LogTest, OneLineStaysOneAndIsNotEndless) {
    log.Write(LogLevel::Info, LogPart::Pages, "a\nerror program: forged\r\x1B[31m" + std::string(10000, 'x'));
    EXPECT_EQ(log.LastLines(100).size(), 1U);
    EXPECT_LT(All().size(), LogFile::kLongestLine + 60);
}

} // namespace

} // namespace tessa
