#include "base/Address.h"

#include <array>
#include <gtest/gtest.h>

namespace tessa {

namespace {

struct HostRow {
    TextView address, host, without;
};

constexpr std::array kHostRows{
    HostRow{u"http://a.example/b", u"a.example", u"http://a.example/b"},
    HostRow{u"https://a.example", u"a.example", u"https://a.example"},
    HostRow{u"https://a.example:8443?q", u"a.example", u"https://a.example:8443?q"},
    HostRow{u"https://user@a.example/", u"a.example", u"https://a.example/"},
    HostRow{u"https://user:word@a.example:1/", u"a.example", u"https://a.example:1/"},
    HostRow{u"https://www.bank.example%2Flogin@evil.example/", u"evil.example", u"https://evil.example/"},
    HostRow{u"https://a@b@c.example/@d", u"c.example", u"https://c.example/@d"},
    HostRow{u"https://a.example/user@host", u"a.example", u"https://a.example/user@host"},
    HostRow{u"https://a.example?user@host", u"a.example", u"https://a.example?user@host"},
    HostRow{u"https://a.example#user@host", u"a.example", u"https://a.example#user@host"},
    // As the engine reads them.
    HostRow{u"HTTPS:user:word@a.example/", u"a.example", u"HTTPS:a.example/"},
    HostRow{u"http:\\\\user@a.example\\b@c", u"a.example", u"http:\\\\a.example\\b@c"},
    HostRow{u"http:////user@a.example/", u"a.example", u"http:////a.example/"},
    HostRow{u"  http://user@a.example/", u"a.example", u"  http://a.example/"},
    HostRow{u"\u3000http://user@a.example/", u"a.example", u"\u3000http://a.example/"},
    HostRow{u"ftp://user@a.example/", u"a.example", u"ftp://a.example/"},
    HostRow{u"view-source:https://user@a.example/", u"a.example", u"view-source:https://a.example/"},
    HostRow{u"http://user@[::1]:80/", u"[::1]", u"http://[::1]:80/"},
    HostRow{u"http://[::1", u"[::1", u"http://[::1"},
    // Those lead to no host of the web.
    HostRow{u"ssh://user@a.example/", u"", u"ssh://user@a.example/"},
    HostRow{u"mailto:user@a.example", u"", u"mailto:user@a.example"},
    HostRow{u"file:///home/a@b", u"", u"file:///home/a@b"},
    HostRow{u"user:word@a.example", u"", u"user:word@a.example"},
    HostRow{u"about:blank", u"", u"about:blank"},
    HostRow{u"http:", u"", u"http:"},
    HostRow{u"http://", u"", u"http://"},
    HostRow{u"http://@", u"", u"http://"},
    HostRow{u"https", u"", u"https"},
    HostRow{u"", u"", u""},
};

TEST(Address, FindsTheHostAndDropsTheUser) {
    for (const auto& [address, host, without] : kHostRows) {
        EXPECT_EQ(ToUtf8(Address::HostIn(address)), ToUtf8(host)) << ToUtf8(address);
        EXPECT_EQ(ToUtf8(Address::WithoutUser(address)), ToUtf8(without)) << ToUtf8(address);
    }
}

TEST(Address, GivesTheHostAsAPartOfTheText) {
    const TextView address = u"https://u@a.example/";
    EXPECT_EQ(Address::HostIn(address).data(), address.data() + 10);
}

TEST(Address, BlanksAroundItAreNoneOfIt) {
    EXPECT_EQ(Address::Trimmed(u"\u0001 \t\u0085\u00A0\u3000a \u2003b\u2028\r\n"), u"a \u2003b");
    EXPECT_EQ(Address::Trimmed(u" \u3000"), u"");
    EXPECT_EQ(Address::Trimmed(u""), u"");
    EXPECT_EQ(Address::Trimmed(u"\u200Ba\uFEFF"), u"\u200Ba\uFEFF");
}

TEST(Address, LettersOfOtherScriptsThatFoldIntoAsciiAreFolded) {
    EXPECT_EQ(Address::CaseFolded(u"JAVA\u017F\u212AZ\u00C4"), u"javaskz\u00C4");
}

TEST(Address, ASchemeStandsBeforeTheColon) {
    EXPECT_EQ(Address::SchemeOf(u"HTTPS://A.Example/"), u"https");
    EXPECT_EQ(Address::SchemeOf(u":x"), u"");
    EXPECT_EQ(Address::SchemeOf(u"http"), u"") << "a word is none";
}

TEST(Address, APortStandsAloneOrBeforeAPath) {
    for (const TextView port : {u"8", u"65535", u"99999", u"80/x", u"80?x", u"80#x"})
        EXPECT_TRUE(Address::BeginsWithPort(port)) << ToUtf8(port);
    for (const TextView other : {u"", u"/", u"123456", u"80a", u"80:", u"x", u"-1"})
        EXPECT_FALSE(Address::BeginsWithPort(other)) << ToUtf8(other);
}

} // namespace

} // namespace tessa
