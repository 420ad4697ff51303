// Test entry point. When DORVANT_TEST_LOCALE names a locale, the whole process runs in it, the way a Qt
// program runs in the user's locale: the C library's number conversions and every default-constructed
// stream then use that locale's decimal separator. Nothing the program writes or reads may depend on it.
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <locale>
#include <stdexcept>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* name = std::getenv("DORVANT_TEST_LOCALE"); name != nullptr && *name != '\0') {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            std::cerr << "The test locale " << name << " is not installed; scripts/setup generates it.\n";
            return 2;
        }
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            std::cerr << "The C++ library cannot open the test locale " << name << ".\n";
            return 2;
        }
        if (*std::localeconv()->decimal_point != ',') {
            std::cerr << "The test locale " << name << " does not use a decimal comma.\n";
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
