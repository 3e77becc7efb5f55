// currency_console_commands.h: console commands on the used currencies ("meta.currency.").
//
//   meta.currency.add 0 100        meta.currency.add Coins 100      meta.currency.all.set 0
//
// A currency argument is an index into CurrencyConfig.UsedInGame or the exact (case-sensitive)
// name of a used currency; a name that matches none gives no currency and the command does
// nothing, an index outside the list is an error. Sums stop at the int limits.
// Sections: CurrencyParser, CurrencyConsoleCommands
#pragma once

#include "services/economy/currency.h"

#include <string_view>

namespace Engine::Console {
class CommandRegistry;
}

namespace Keelhart::Commands::Meta {

using ::Keelhart::Meta::Runtime::Economic::Currencies::Currency;

class CurrencyParser {
public:
    /// The used currency at an index or with this exact name; null for a name that matches none.
    static Currency* Parse(std::string_view value);
};

class CurrencyConsoleCommands {
public:
    static constexpr const char* Prefix = "meta.currency.";

    static void AddCoins(Currency* currency, int count);
    static void SetCoins(Currency* currency, int value);
    /// Every used currency.
    static void AddCoins(int count);
    static void SetCoins(int value);
    /// Logs "{0} : {1}" with the index and name of each used currency.
    static void PrintCurrencies();

    static void Register(::Engine::Console::CommandRegistry& registry);
};

} // namespace Keelhart::Commands::Meta
