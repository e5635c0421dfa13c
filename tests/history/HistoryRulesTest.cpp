#include "history/HistoryRules.h"

#include <gtest/gtest.h>

namespace tessa {

namespace {

struct AddressRow {
    Text address;
    std::optional<Text> kept;
};

TEST(HistoryRules, PagesOfTheWebAreRememberedByTheirAddress) {
    const AddressRow rows[]{
        {u"https://example.org/a?b=c", u"https://example.org/a?b=c"},
        {u"http://example.org/", u"http://example.org/"},
        {u"https://ann:secret@example.org/a", u"https://example.org/a"},
        {u"https://example.org/a#part", u"https://example.org/a"},
        {u"https://example.org/a#", u"https://example.org/a"},
        {u"https://example.org/#/inbox/3", u"https://example.org/#/inbox/3"},
        {u"https://example.org/#!inbox", u"https://example.org/#!inbox"},
        {u"tessaview:start", std::nullopt},
        {u"about:blank", std::nullopt},
        {u"file:///home/ann/a.html", std::nullopt},
        {u"data:text/html,x", std::nullopt},
        {u"view-source:https://example.org/", std::nullopt},
        {u"blob:https://example.org/1", std::nullopt},
        {u"https:", std::nullopt},
        {u"", std::nullopt},
        {u"https://example.org/" + Text(2000, u'a'), std::nullopt},
    };
    for (const AddressRow& row : rows)
        EXPECT_EQ(HistoryRules::KeptAddress(row.address), row.kept) << ToUtf8(row.address);
}

struct KeptRow {
    PageToKeep page;
    HistoryOptions options;
    Kept expected;
};

TEST(HistoryRules, WhatMayNotBeRememberedIsNot) {
    const Text page = u"https://mail.example.org/a";
    const KeptRow rows[]{
        {{page}, {}, Kept::All},
        {{page, true}, {}, Kept::Nothing},
        {{page, false, true}, {}, Kept::Nothing},
        {{page}, {.Nothing = true}, Kept::Nothing},
        {{page}, {.Texts = false}, Kept::Address},
        {{page, true}, {.Texts = false}, Kept::Nothing},
        {{page}, {.SitesLeftOut = {u"example.org"}}, Kept::Nothing},
        {{page}, {.SitesLeftOut = {u"mail.example.org"}}, Kept::Nothing},
        {{page}, {.SitesLeftOut = {u"other.org", u"ample.org"}}, Kept::All},
        {{u"https://www.example.org/"}, {.SitesLeftOut = {u"example.org"}}, Kept::Nothing},
        {{u"HTTPS://WWW.Example.ORG/"}, {.SitesLeftOut = {u"example.org"}}, Kept::Nothing},
        {{u"tessaview:history"}, {}, Kept::Nothing},
        {{u"about:blank"}, {}, Kept::Nothing},
    };
    for (const KeptRow& row : rows)
        EXPECT_EQ(HistoryRules::WhatIsKept(row.page, row.options), row.expected) << ToUtf8(row.page.Address);
}

TEST(HistoryRules, SitesAreReadAsPeopleTypeThem) {
    const struct {
        Text typed, sites;
    } rows[]{
        {u"", u""},
        {u"example.org", u"example.org"},
        {u" Example.org,bank.example;  x.org\ny.org ", u"example.org, bank.example, x.org, y.org"},
        {u"https://www.example.org/path?q", u"example.org"},
        {u"example.org:8080/x", u"example.org"},
        {u"*.example.org", u"example.org"},
        {u"a.org a.org", u"a.org"},
        {u"www.example.org", u"example.org"},
        {u"/, ?", u""},
        {Text(300, u'a'), u""},
    };
    for (const auto& row : rows) {
        const auto sites = HistoryRules::SitesIn(row.typed);
        EXPECT_EQ(ToUtf8(HistoryRules::AsTyped(sites)), ToUtf8(row.sites));
        EXPECT_EQ(HistoryRules::SitesIn(HistoryRules::AsTyped(sites)), sites);
    }
}

} // namespace

} // namespace tessa
