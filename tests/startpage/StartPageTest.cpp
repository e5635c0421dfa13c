#include "startpage/StartPage.h"

#include "tests/Desk.h"
#include "tests/fakes/System.h"
#include "tests/fakes/TemporaryFolder.h"

namespace tessa {

namespace {

bool Has(const std::string& page, const std::string& part) { return page.find(part) != std::string::npos; }

std::string PageWith(Text name, std::vector<Text> addresses) {
    return StartPage::Html({.Groups = {{std::move(name), std::move(addresses)}}});
}

/// What stands behind the first `mark`, up to `end`.
std::string Behind(const std::string& page, const std::string& mark, char end) {
    const auto begin = page.find(mark);
    return begin == std::string::npos
               ? ""
               : page.substr(begin + mark.size(), page.find(end, begin + mark.size()) - begin - mark.size());
}

TEST(StartPage, ACardShowsNameCountAndFirstSites) {
    const std::string page =
        PageWith(u"News", {u"https://www.one.example/a?b#c", u"http://user:secret@two.example:8080",
                           u"/home/me/three.html", u"https://four.example/", u"https://five.example/"});
    EXPECT_TRUE(Has(page, "<bdi>News</bdi></b><small>5 pages</small>"));
    for (const char* site : {"one.example", "two.example:8080", "/home/me/three.html", "four.example"})
        EXPECT_TRUE(Has(page, std::string("<bdi>") + site + "</bdi>")) << site;
    EXPECT_FALSE(Has(page, "five.example"));
    EXPECT_FALSE(Has(page, "secret"));
    EXPECT_TRUE(Has(PageWith(u"News", {u"http://one/"}), "<small>One page</small>"));
    EXPECT_TRUE(Has(PageWith(u"News", {}), "<small>0 pages</small>"));
}

TEST(StartPage, ACardOfManyPagesSaysHowManyMoreThereAre) {
    std::vector<Text> addresses;
    for (int i = 0; i < 60; ++i) addresses.push_back(u"https://" + Decimal(i) + u".example/");
    EXPECT_TRUE(Has(PageWith(u"News", addresses), "<small>and 56 more</small>"));
    addresses.resize(4);
    EXPECT_FALSE(Has(PageWith(u"News", addresses), " more</small>"));
    addresses.resize(2);
    EXPECT_FALSE(Has(PageWith(u"News", addresses), " more</small>"));
}

TEST(StartPage, PagesOfOneSiteAreToldApartByTheirPaths) {
    const std::string page =
        PageWith(u"News", {u"https://www.one.example/world/?a#b", u"https://user@one.example/home/",
                           u"https://two.example/x", u"https://one.example"});
    for (const char* each : {"one.example/world/?a#b", "one.example/home", "two.example", "one.example"})
        EXPECT_TRUE(Has(page, std::string("<bdi>") + each + "</bdi>")) << each;
    EXPECT_FALSE(Has(page, "user"));
}

TEST(StartPage, APageOfASiteWithMoreBehindTheFirstFourIsToldByItsPathToo) {
    const std::string page =
        PageWith(u"News", {u"https://a/1", u"https://b/1", u"https://c/1", u"https://d/1", u"https://a/2"});
    EXPECT_TRUE(Has(page, "<bdi>a/1</bdi>"));
    EXPECT_TRUE(Has(PageWith(u"News", {u"file:///a", u"file:///a"}), "<bdi>file:///a</bdi>"));
    EXPECT_TRUE(Has(page, "<bdi>b</bdi>"));
}

TEST(StartPage, NamesAndAddressesAreTextWhateverTheyHold) {
    const Text hostile = u"\"><script>alert('1')</script>&amp;\n\u202Eevil";
    const std::string page = StartPage::Html(
        {.Groups = {{hostile, {hostile, u"https://<b>/"}}}, .Favorites = {{hostile, u"https://a/\" onclick=\"x"}}});
    EXPECT_FALSE(Has(page, "<script"));
    EXPECT_FALSE(Has(page, "<b>/"));
    EXPECT_FALSE(Has(page, "\" onclick"));
    EXPECT_TRUE(Has(page, "<bdi>&quot;&gt;&lt;script&gt;alert(&#39;1&#39;)&lt;/script&gt;&amp;amp; "));
}

TEST(StartPage, ANoticeStandsQuietlyAtTheEnd) {
    const std::string page = StartPage::Html({.Favorites = {{u"One", u"https://one/"}}, .Notice = u"Old & slow."});
    EXPECT_TRUE(Has(page, "<footer>Old &amp; slow.</footer>\n</main>"));
    EXPECT_FALSE(Has(StartPage::Html({}), "<footer"));
}

TEST(StartPage, NothingInANameTurnsOthersAroundOrHidesAPartOfIt) {
    const std::string page = PageWith(u"\u202Egnp.exe\u202C\u200B", {u"https://\u2066\u202Ereversed.example/"});
    EXPECT_TRUE(Has(page, "<bdi>gnp.exe</bdi>"));
    EXPECT_TRUE(Has(page, ">r</i><span><bdi>reversed.example</bdi></span>"));
    EXPECT_EQ(StartPage::GroupOf(Behind(page, "class=\"card\" href=\"", '"')), u"\u202Egnp.exe\u202C\u200B")
        << "it still opens";
    EXPECT_FALSE(Has(page, "\u202E"));
}

TEST(StartPage, AVeryLongNameIsCut) {
    const std::string page = PageWith(Text(100'000, u'x'), {});
    EXPECT_TRUE(Has(page, "<bdi>" + std::string(200, 'x') + "...</bdi>"));
}

TEST(StartPage, ACardsLinkNamesItsGroup) {
    for (const TextView name : {u"News", u"50% & more?#/..", u"B\u00FCcher \"\U0001F4DA\"", u"%41"}) {
        const std::string link = Behind(PageWith(Text(name), {}), "class=\"card\" href=\"", '"');
        EXPECT_EQ(StartPage::GroupOf(link), Text(name)) << link;
    }
    EXPECT_EQ(StartPage::GroupOf("tessaview:start"), std::nullopt);
    EXPECT_EQ(StartPage::GroupOf("https://a/tessaview:group?News"), std::nullopt);
    const Text noText = PathFromBytes("b\xFC");
    const std::string page = PageWith(noText, {});
    EXPECT_EQ(StartPage::GroupOf(Behind(page, "class=\"card\" href=\"", '"')), noText);
    EXPECT_TRUE(Has(page, "<bdi>b\xEF\xBF\xBD</bdi>"));
}

TEST(StartPage, ALetterOfTwoUnitsStaysWhole) {
    EXPECT_TRUE(Has(StartPage::Html({.Favorites = {{u"\U0001F4DA books", u"https://a/"}}}), ">\U0001F4DA</i>"));
    EXPECT_TRUE(Has(StartPage::Html({.Favorites = {{u"  ", u"https://a/"}}}), ">?</i>"));
}

TEST(StartPage, ItLoadsAndRunsNothing) {
    const std::string page = PageWith(u"News", {u"http://one/"});
    EXPECT_TRUE(Has(page, "default-src 'none'"));
    for (const char* part : {"<script", "<img", "src=\"", "<link", "url("}) EXPECT_FALSE(Has(page, part)) << part;
}

TEST(StartPage, ItsFieldSendsTheWordsToTheProgram) {
    const std::string page = StartPage::Html({});
    EXPECT_EQ(Behind(page, "<form action=\"", '"'), "tessaview:search");
    EXPECT_EQ(Behind(page, "<input name=\"", '"'), "words");
}

TEST(StartPage, WithoutGroupsItSaysHowToMakeOne) {
    EXPECT_TRUE(Has(StartPage::Html({}), "There are no TessaGroups yet."));
    EXPECT_FALSE(Has(PageWith(u"News", {}), "There are no TessaGroups yet."));
}

TEST(StartPage, ItIsDarkWhereTheDesktopIs) {
    EXPECT_TRUE(Has(StartPage::Html({.Dark = true}), "<html lang=\"en\" class=\"dark\">"));
    EXPECT_FALSE(Has(StartPage::Html({}), "class=\"dark\""));
}

TEST(StartPage, ReadsTheGroupsAndTheFavoritesOfTheWeb) {
    const TemporaryFolder folder;
    folder.Write("b.tvg", "[TessaGroup]\nurl1=http://one/\nurl2=http://two/\n");
    folder.Write("A.tvg", "");
    folder.Write("Garden.url", "[InternetShortcut]\nURL=https://garden.example/\n");
    folder.Write("Script.url", "[InternetShortcut]\nURL=javascript:alert(1)\n");
    const StartContent content = StartPage::Read(folder.PathText(""), folder.PathText("."));
    ASSERT_EQ(content.Groups.size(), 2u);
    EXPECT_EQ(content.Groups[0].Name, u"A");
    EXPECT_EQ(content.Groups[1].Addresses, (std::vector<Text>{u"http://one/", u"http://two/"}));
    ASSERT_EQ(content.Favorites.size(), 1u);
    EXPECT_EQ(content.Favorites[0].Title, u"Garden");
}

TEST(StartPage, FavoritesStandByTheirTitles) {
    const TemporaryFolder folder;
    for (const char* name : {"a (2)", "a", "b"})
        folder.Write(std::string(name) + ".url", "[InternetShortcut]\nURL=https://a.example/\n");
    std::string titles;
    for (const StartLink& each : StartPage::Read(folder.PathText(""), folder.PathText(".")).Favorites)
        titles += ToUtf8(each.Title) + ";";
    EXPECT_EQ(titles, "a;a (2);b;");
}

TEST(StartPage, ManyGroupsAreNotAllShown) {
    const TemporaryFolder folder;
    for (int i = 0; i < 75; ++i) folder.Write("g" + std::to_string(i) + ".tvg", "");
    const StartContent content = StartPage::Read(folder.PathText(""), u"");
    EXPECT_EQ(content.Groups.size(), 60u);
    EXPECT_TRUE(Has(StartPage::Html(content), "15 more in the TessaGroups menu"));
}

TEST(StartPage, ItsFieldSearchesInTheCurrentTab) {
    Desk desk;
    desk.StartWithTabs(1);
    desk.views.Calls(1);
    desk.FollowStartLink("tessaview:search?words=a%26b+%2B+%D1%8F");
    EXPECT_EQ(desk.views.Calls(1), "go https://search.tessaview.example/d/search/p/tessaview/?Keywords=a&b + я");
    for (const char* link : {"tessaview:search?words=%FF", "tessaview:search", "https://a/tessaview:search?words=b"})
        desk.FollowStartLink(link);
    EXPECT_EQ(desk.views.Calls(1), "");
    EXPECT_EQ(desk.Strip(), "[1*]");
}

TEST(StartPage, ItsLinkOpensTheGroupOfThatNameInTheFolder) {
    const TemporaryFolder folder;
    folder.Write("News & more.tvg", "[TessaGroup]\nurl1=http://one/\nurl2=http://two/\n");
    Desk desk({.groupFolder = folder.PathText("")});
    desk.Start();
    desk.FollowStartLink("tessaview:group?News%20%26%20more");
    EXPECT_EQ(desk.Strip(), "1 2 [3*]");
    EXPECT_EQ(desk.views.At(3).location, u"http://two/");
    for (const char* link :
         {"tessaview:group?none", "tessaview:group?..%2Fetc%2Fpasswd", "tessaview:start", "http://a/"})
        desk.FollowStartLink(link);
    EXPECT_EQ(desk.Strip(), "1 2 [3*]");
}

TEST(StartPage, ItsLinkOpensAGroupWhoseNameIsNoText) {
    if (kOtherPlatform) GTEST_SKIP() << "names are no bytes";
    const TemporaryFolder folder;
    folder.Write("b\xFC.tvg", "[TessaGroup]\nurl1=http://three/\n");
    Desk desk({.groupFolder = folder.PathText("")});
    desk.Start();
    desk.FollowStartLink("tessaview:group?b%FC");
    EXPECT_EQ(desk.Strip(), "1 [2*]");
    EXPECT_EQ(desk.views.At(2).location, u"http://three/");
}

TEST(StartPage, TellsWhatIsNewAndWhatIsUsed) {
    StartContent content{.Groups = {{u"News", {u"http://a/"}, u"1 of 3 new <since> yesterday"}}};
    std::string page = StartPage::Html(content);
    EXPECT_TRUE(Has(page, "<small class=\"news\">1 of 3 new &lt;since&gt; yesterday</small>"));
    EXPECT_FALSE(Has(page, "Sites you use most"));
    EXPECT_FALSE(Has(page, "Tabs closed last"));
    content.Sites = {{u"a.org", u"http://a.org/\"x"}};
    content.Closed = {{u"Closed <page>", u"http://c.org/"}};
    page = StartPage::Html(content);
    EXPECT_TRUE(Has(page, "<h2>Sites you use most</h2>"));
    EXPECT_TRUE(Has(page, "href=\"http://a.org/&quot;x\""));
    EXPECT_TRUE(Has(page, "<h2>Tabs closed last</h2>"));
    EXPECT_TRUE(Has(page, "<bdi>Closed &lt;page&gt;</bdi>"));
}

} // namespace

} // namespace tessa
