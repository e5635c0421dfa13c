#include "qt/engine/Whereabouts.h"

#include <gtest/gtest.h>

namespace tessa::qt {

namespace {

using Kind = PageNavigation::Kind;

QUrl Url(const char* address) { return QUrl(QString::fromLatin1(address)); }

/// A view that was asked to go there.
Whereabouts Asked(const char* address) {
    Whereabouts where;
    where.requested = Url(address);
    where.stage.Ask();
    return where;
}

/// One that shows a page, and has nothing else to do.
Whereabouts Showing(const char* address) {
    Whereabouts where = Asked(address);
    where.stage.Begin();
    where.shown = Url(address);
    where.stage.ShowDocument();
    return where;
}

TEST(Whereabouts, IsCalledByWhatItShowsElseByWhatIsToCome) {
    EXPECT_EQ(Whereabouts().Address(), u"");
    Whereabouts where = Asked("https://me:word@one.example/a b");
    EXPECT_EQ(where.Address(), u"https://one.example/a%20b") << "without who is let in";
    where.shown = Url("https://two.example/");
    EXPECT_EQ(where.Address(), u"https://one.example/a%20b") << "nothing is shown yet";
    where.stage.ShowDocument();
    EXPECT_EQ(where.Address(), u"https://two.example/");
}

TEST(Whereabouts, IsCalledBlankWhenNothingComesForLong) {
    Whereabouts where = Asked("https://one.example/");
    where.stage.BeLate();
    EXPECT_EQ(where.Address(), u"about:blank");
    EXPECT_FALSE(where.AwaitsFirst());
    where.shown = where.requested;
    where.stage.ShowDocument();
    EXPECT_EQ(where.Address(), u"https://one.example/") << "it came after all";
}

TEST(Whereabouts, AwaitsItsFirstPageUntilThatHasCome) {
    EXPECT_FALSE(Whereabouts().AwaitsFirst());
    EXPECT_FALSE(Asked("about:blank").AwaitsFirst());
    EXPECT_TRUE(Asked("https://one.example/").AwaitsFirst());
    EXPECT_FALSE(Showing("https://one.example/").AwaitsFirst());
}

TEST(Whereabouts, ABlankPageIsNoPage) {
    EXPECT_FALSE(Whereabouts().ShowsPage());
    EXPECT_FALSE(Asked("https://one.example/").ShowsPage());
    EXPECT_FALSE(Showing("about:blank").ShowsPage());
    EXPECT_TRUE(Showing("https://one.example/").ShowsPage());
}

TEST(Whereabouts, IsBlankWhenNothingIsInItAndNothingComes) {
    EXPECT_TRUE(Asked("about:blank").Blank(false));
    EXPECT_TRUE(Showing("about:blank").Blank(false));
    EXPECT_TRUE(Showing("tessaview:private").Blank(false));
    EXPECT_FALSE(Showing("https://one.example/").Blank(false));
    EXPECT_FALSE(Asked("https://one.example/").Blank(false));

    Whereabouts where = Showing("about:blank");
    where.requested = Url("https://one.example/");
    EXPECT_TRUE(where.Blank(false)) << "it was stopped";
    EXPECT_FALSE(where.Blank(true)) << "the page is about to show it";
    where.stage.StartLoad();
    EXPECT_FALSE(where.Blank(false));
    where.stage.FinishLoad();
    where.stage.Ask();
    EXPECT_FALSE(where.Blank(false));
}

TEST(Whereabouts, WhatAnotherPageHasOpenedMayHoldSomething) {
    Whereabouts where;
    where.requested = Url("about:blank");
    where.stage.Open();
    EXPECT_FALSE(where.Blank(false));
}

TEST(Whereabouts, IsTrueOnceThePageIsKnownToBeNoError) {
    Whereabouts where = Showing("https://one.example/");
    EXPECT_FALSE(where.IsTrue());
    EXPECT_TRUE(where.stage.Know(Kind::Page));
    EXPECT_TRUE(where.IsTrue());
    EXPECT_TRUE(where.stage.Know(Kind::Error));
    EXPECT_FALSE(where.IsTrue());
    Whereabouts nothing;
    EXPECT_TRUE(nothing.stage.Know(Kind::Page));
    EXPECT_FALSE(nothing.IsTrue()) << "nothing is shown";
}

} // namespace

} // namespace tessa::qt
