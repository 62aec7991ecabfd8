#include <gtest/gtest.h>

#include <string>

#include "game/gameflow/MyDataController.h"
#include "game/gameflow/PlayerName.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {
namespace {

TEST(PlayerNameTest, CleaningKeepsPrintableCharactersWithinTheLimit) {
    struct Case {
        std::string typed, kept;
    };
    const Case cases[] = {
        {"Fang", "Fang"},
        {"Fa\tng\n", "Fang"},                       // tabs and line breaks are controls
        {"\x1b[31mRed", "[31mRed"},                 // an escape sequence loses its escape
        {"Ice\xc2\x85" "Fox", "IceFox"},            // C1 control (NEL)
        {"\xff" "Bad\xc3", "Bad"},                  // broken UTF-8 bytes
        {"  \xe3\x80\x80Snow\xc2\xa0 ", "Snow"},    // ideographic and no-break spaces trimmed
        {"Arctic Fox", "Arctic Fox"},               // a blank inside stays
        {"\xc3\x89lan-\xe7\x8b\x90\xf0\x9f\xa6\x8a", "\xc3\x89lan-\xe7\x8b\x90\xf0\x9f\xa6\x8a"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerName::Clean(c.typed), c.kept) << c.typed;

    // The limit counts characters: sixteen two-byte letters survive whole.
    std::string accents, sixteen;
    for (int i = 0; i < 20; ++i) accents += "\xc3\xa9";
    for (int i = 0; i < PlayerName::kMaxLength; ++i) sixteen += "\xc3\xa9";
    EXPECT_EQ(PlayerName::Clean(accents), sixteen);
}

class StoredNameTest : public StoreFixture {};

TEST_F(StoredNameTest, ABlankNameOfAnyKindKeepsTheOldOne) {
    MyDataController::SetMyName("Fang");
    for (const char* blank : {"", "   ", "\t\n", "\xe2\x80\x83\xe3\x80\x80", "\xc2\xa0",
                              "\xe2\x80\x8b", "\x01\x02", "\x7f"}) {
        MyDataController::SetMyName(blank);
        EXPECT_EQ(MyDataController::GetMyName(), "Fang") << "for a blank of bytes " << blank;
    }
    MyDataController::SetMyName("\tSnow\x07 ");
    EXPECT_EQ(MyDataController::GetMyName(), "Snow");
}

}  // namespace
}  // namespace fp::test
