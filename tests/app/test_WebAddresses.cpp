// Addresses of the maker's pages from the site setting, and the defaults.
#include <gtest/gtest.h>

#include "app/WebAddresses.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"

namespace {

TEST(WebAddresses, PagesTakeThePathAndTheLanguage)
{
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"https://www.velmarond.example/", "versionhistory.php", "de",
         "https://www.velmarond.example/versionhistory.php?lang=de"},
        {"https://www.velmarond.example", "tutorial.php", "en", "https://www.velmarond.example/tutorial.php?lang=en"},
        {"https://host.example/base", "", "pt-BR", "https://host.example/base/?lang=pt-BR"},
        {"https://host.example/", "tutorial.php", "a&b=c", "https://host.example/tutorial.php?lang=a%26b%3Dc"},
    };
    for (const auto& [server, path, code, expected] : cases) {
        // Compared fully encoded, so the escapes count: the code a&b=c must come out as a%26b%3Dc,
        // else its & would start a second query key.
        EXPECT_EQ(velmarond::MakerPageUrl(QString::fromLatin1(server), QString::fromLatin1(path),
                                          QString::fromLatin1(code))
                      .toString(QUrl::FullyEncoded),
                  QString::fromLatin1(expected))
            << server << " " << path;
    }
}

TEST(WebAddresses, TheSiteBlogAndUserGroupAreSettings)
{
    // Declared before the options, which get its address, so it is destroyed after them. Being
    // empty, it makes the getters fall back to their defaults.
    cPropertyList config;
    cOptions options(&config);
    EXPECT_EQ(options.GetWebServer(), QStringLiteral("https://www.velmarond.example/"));
    EXPECT_FALSE(options.GetWebBlog().isEmpty());
    EXPECT_FALSE(options.GetWebUserGroup().isEmpty());
    options.SetWebBlog(QStringLiteral("https://elsewhere.example/blog"));
    // The key is checked as well as the getter, since settings already stored are found again by
    // this text.
    EXPECT_EQ(config.GetString(QStringLiteral("app.web.blog")), QStringLiteral("https://elsewhere.example/blog"));
    EXPECT_EQ(options.GetWebBlog(), QStringLiteral("https://elsewhere.example/blog"));
}

} // namespace
