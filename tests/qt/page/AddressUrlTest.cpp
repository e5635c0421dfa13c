#include "qt/page/AddressUrl.h"

#include "address/Endpoints.h"
#include "base/Address.h"
#include "base/LinkTrust.h"
#include "qt/base/Strings.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace tessa::qt {

namespace {

TEST(AddressUrl, WhatStandsBeforeASchemeHidesItFromNobody) {
    for (const TextView address : {u"file:///etc/passwd", u"mailto:x?attach=/etc/passwd"}) {
        const QString scheme = ToQt(address.substr(0, address.find(u':')));
        for (int unit = 0; unit <= 0xFFFF; ++unit) {
            const Text hidden = static_cast<char16_t>(unit) + Text(address);
            if (AddressUrl::FromTyped(hidden).url.scheme() != scheme) continue;
            EXPECT_NE(TrustOf(hidden, LinkSource::Group), LinkTrust::Open) << std::hex << unit;
        }
    }
}

TEST(AddressUrl, EveryBlankIsOne) {
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const auto each = static_cast<char16_t>(unit);
        if (QString(QChar(each)).trimmed().isEmpty()) {
            EXPECT_EQ(Address::Trimmed(Text(1, each)), u"") << std::hex << unit;
        }
    }
}

TEST(AddressUrl, BlanksOfEveryScriptAroundAnAddressAreNoneOfIt) {
    EXPECT_EQ(AddressUrl::FromTyped(u"\u3000https://a.example/\u2028").url, QUrl(QStringLiteral("https://a.example/")));
    EXPECT_EQ(AddressUrl::FromTyped(u"\u3000 \u0085").url, QUrl(QStringLiteral("about:blank")));
}

/// Where a typed text leads, and where else when that cannot be connected to.
std::string Leads(const Text& typed) {
    const AddressUrl address = AddressUrl::FromTyped(typed);
    const std::string first = address.url.toString(QUrl::FullyEncoded).toStdString();
    const std::string search = ToUtf8(Endpoints::kSearch);
    if (first.starts_with(search)) return "words " + first.substr(search.size());
    return address.fallback.isEmpty() ? first
                                      : first + " else " + address.fallback.toString(QUrl::FullyEncoded).toStdString();
}

TEST(AddressUrl, WhatEachTypedTextLeadsTo) {
    const std::vector<std::pair<Text, std::string>> rows{
        {u"", "about:blank"},
        {u"   ", "about:blank"},
        {u"about:blank", "about:blank"},
        {u"javascript:alert(1)", "about:blank"},
        {u" JavaScript:alert(1)", "about:blank"},
        {u"java\u017Fcript:alert(1)", "about:blank"},
        {u"javascript", "words javascript"},
        {u"view-source:https://a.example/", "view-source:https://a.example/"},
        {u"https://a.example", "https://a.example"},
        {u"https://a.example/b?c=d&e#f", "https://a.example/b?c=d&e#f"},
        {u"https://user:secret@a.example/", "https://user:secret@a.example/"},
        {u"HTTPS://A.Example/B", "https://a.example/B"},
        {u"http:a.example", "http:a.example"},
        {u"http:", "http:"},
        {u"http://", "http://"},
        {u"https://[::1", "words https%3A%2F%2F%5B%3A%3A1"},
        {u"https://a b.example/", "words https%3A%2F%2Fa%20b.example%2F"},
        {u"https://a.example/b c", "https://a.example/b%20c"},
        {u"https://a.example/100%", "https://a.example/100%25"},
        {u"https://\u0436.example/\u0436", "https://xn--f1a.example/%D0%B6"},
        {u"https://a.example:99999/", "words https%3A%2F%2Fa.example%3A99999%2F"},
        {u"https://a.example:8080/b", "https://a.example:8080/b"},
        {u"ftp://a.example/", "ftp://a.example/"},
        {u"news:x", "news:x"},
        {u"x-y+z.1:w", "x-y+z.1:w"},
        {u"1x:w", "words 1x%3Aw"},
        {u"\u0436x:w", "words %D0%B6x%3Aw"},
        {u"note: buy milk", "note:%20buy%20milk"},
        {u"c:\\boot.ini", "c:%5Cboot.ini"},
        {u"data:text/html,<p>x", "data:text/html,%3Cp%3Ex"},
        {u"tessaview:help#keys", "tessaview:help#keys"},
        {u"file:///etc/passwd", "file:///etc/passwd"},
        {u"file:etc", "file:etc"},
        {u"/etc/passwd", "file:///etc/passwd"},
        {u"/etc/../home//x/./y/", "file:///home/x/y"},
        {u"//a.example/b", "file:///a.example/b"},
        {u"/a b#c?d%e", "file:///a%20b%23c%3Fd%25e"},
        {u"\\\\host\\share", "words %5C%5Chost%5Cshare"},
        {u"~/x", "words ~%2Fx"},
        {u"./x", "words .%2Fx"},
        {u"localhost", "https://localhost else http://localhost"},
        {u"LOCALHOST", "words LOCALHOST"},
        {u"localhost:8080", "https://localhost:8080 else http://localhost:8080"},
        {u"localhost:8080/a?b#c", "https://localhost:8080/a?b#c else http://localhost:8080/a?b#c"},
        {u"localhost:123456", "localhost:123456"},
        {u"localhost:80a", "localhost:80a"},
        {u"localhost/x", "https://localhost/x else http://localhost/x"},
        {u"a.example", "https://a.example else http://a.example"},
        {u"a.example.", "https://a.example. else http://a.example."},
        {u"a.example..", "words a.example.."},
        {u".example", "words .example"},
        {u"a..example", "words a..example"},
        {u"A.Example/B c", "words A.Example%2FB%20c"},
        {u"A.Example/B%20c", "https://a.example/B%20c else http://a.example/B%20c"},
        {u"a.example?b", "https://a.example?b else http://a.example?b"},
        {u"a.example#b", "https://a.example#b else http://a.example#b"},
        {u"a.example:", "a.example:"},
        {u"a.example:/", "a.example:/"},
        {u"a.example:80", "https://a.example:80 else http://a.example:80"},
        {u"a.example:80/x", "https://a.example:80/x else http://a.example:80/x"},
        {u"a.example:80?x", "https://a.example:80?x else http://a.example:80?x"},
        {u"a.example:80#x", "https://a.example:80#x else http://a.example:80#x"},
        {u"a.example:800000", "a.example:800000"},
        {u"news:80", "https://news:80 else http://news:80"},
        {u"x:80", "https://x:80 else http://x:80"},
        {u"x:80x", "x:80x"},
        {u"user@a.example", "words user%40a.example"},
        {u"user:pw@a.example", "user:pw@a.example"},
        {u"1.2", "https://1.0.0.2 else http://1.0.0.2"},
        {u"3.14", "https://3.0.0.14 else http://3.0.0.14"},
        {u"127.0.0.1", "https://127.0.0.1 else http://127.0.0.1"},
        {u"300.1.1.1", "https://300.1.1.1 else http://300.1.1.1"},
        {u"[::1]", "https://[::1] else http://[::1]"},
        {u"[::1]:80/x", "https://[::1]:80/x else http://[::1]:80/x"},
        {u"[::1]x", "words %5B%3A%3A1%5Dx"},
        {u"[::1", "words %5B%3A%3A1"},
        {u"[::zz]", "words %5B%3A%3Azz%5D"},
        {u"[v1.x]", "https://[v1.x] else http://[v1.x]"},
        {u"[a.b]/c", "words %5Ba.b%5D%2Fc"},
        {u"a_b.example", "https://a_b.example else http://a_b.example"},
        {u"-a.example", "words -a.example"},
        {u"a%20b.example", "words a%2520b.example"},
        {u"a<b.example", "words a%3Cb.example"},
        {u"\u0436.example", "https://xn--f1a.example else http://xn--f1a.example"},
        {u"a\u00A0b.example", "words a%C2%A0b.example"},
        {u"a.example/\u3000x", "https://a.example/%E3%80%80x else http://a.example/%E3%80%80x"},
        {u"a.example/x\ty", "words a.example%2Fx%09y"},
        {u"tea", "words tea"},
        {u"tea and cake", "words tea%20and%20cake"},
        {u"tea/cake", "words tea%2Fcake"},
        {u"what is 1.5?", "words what%20is%201.5%3F"},
        {u"a+b=100% \"x\" &c#d~e_f-g.h", "words a%2Bb%3D100%25%20%22x%22%20%26c%23d~e_f-g.h"},
        {u"  tea  ", "words tea"},
        {u"\u3000tea\u2028", "words tea"},
        {u"\u0436\U0001F600", "words %D0%B6%F0%9F%98%80"},
        {u"https://search.tessaview.example/d/search/p/tessaview/?Keywords=a b&c=d#e+f%",
         "words a%20b%26c%3Dd%23e%2Bf%25"},
        {u"https://search.tessaview.example/d/search/p/tessaview/?Keywords= a ", "words %20a%20"},
        {u" https://search.tessaview.example/d/search/p/tessaview/?Keywords=a b", "words a%20b"},
        {u"https://search.tessaview.example/d/search/p/tessaview/?Keywords=", "words "},
        {u"https://ads.tessaview.example/ad.asp?id=a b", "https://ads.tessaview.example/ad.asp?id=a%20b"},
        {u"https://find.tessaview.example/find.asp?id=a/b?c", "https://find.tessaview.example/find.asp?id=a%2Fb%3Fc"},
        {u"https://find.tessaview.example/find.asp?ID=a b", "https://find.tessaview.example/find.asp?ID=a%20b"},
        {u"mailto:", "mailto:"},
        {u"mailto", "words mailto"},
        {u"MailTo:a@b.example", "mailto:a@b.example"},
        {u"mailto:a@b.example?subject=100% #1 %41 %4", "mailto:a@b.example?subject=100%25%20%231%20A%20%254"},
        {u"mailto:?subject=x (y)&body=y", "mailto:?subject=x%20%28y%29&body=y"},
        {u"mailto:?subject=a\r\n\u0085b (y z)&body=y z", "mailto:?subject=a%20%20%20b%20%28y%20z%29&body=y%20z"},
        {u"mailto:?subject=a&body=b (c&body=d)&body=c&body=d",
         "mailto:?subject=a%26body%3Db%20%28c%26body%3Dd%29&body=c%26body%3Dd"},
        {u"mailto:?subject=x (y)&body=z", "mailto:?subject=x%20(y)&body=z"},
        {u"MAILTO:?subject=x (y)&body=y", "mailto:?subject=x%20(y)&body=y"},
        {u"mailto:support@tessaview.example?subject=A & B\n#7",
         "mailto:support@tessaview.example?subject=A%20%26%20B%20%237"},
        {u"mailto:a@b.example/c d", "mailto:a@b.example/c%20d"},
        {u"mailto:\u0436@b.example?subject=\u0436", "mailto:%D0%B6@b.example?subject=%D0%B6"},
        {u"tea \xD800", "words tea%20%3F"},
        {u"\xDC00.example", "words %3F.example"},
        {u"https://a.example/\xD800", "words https%3A%2F%2Fa.example%2F%3F"},
        {u"a.example/\xD800x", "words a.example%2F%3Fx"},
        {u"mailto:?subject=\xD800 (y)&body=y", "mailto:?subject=%3F%20%28y%29&body=y"},
        {u"https://find.tessaview.example/find.asp?id=\xD800", "https://find.tessaview.example/find.asp?id=%3F"},
        {u"\uFEFFhttps://a.example/", "https://a.example/"},
        {u"\uFEFF tea", "words %20tea"},
        {u" \uFEFFtea", "words tea"},
        {u"tea\uFEFF", "words tea%EF%BB%BF"},
        {u"\uFEFF\uFEFFtea", "words %EF%BB%BFtea"},
        {u"\uFEFFhttps://find.tessaview.example/find.asp?id=a b", "https://find.tessaview.example/find.asp?id=a%20b"},
        {u"\uFEFFjavascript:1", "about:blank"},
    };
    for (const auto& [typed, leads] : rows) EXPECT_EQ(Leads(typed), leads) << ToUtf8(typed);
}

} // namespace

} // namespace tessa::qt
