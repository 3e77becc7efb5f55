/*
 * Turns console text into currencies and changes their counts. The registered parser resolves a
 * currency argument before the single-currency overloads run, while the overloads for all
 * currencies walk the same UsedInGame list and hand on one entry at a time. Null handling and
 * overflow protection therefore sit in the single-currency overloads alone.
 */
#include "gameplay/commands/currency_console_commands.h"

#include "engine/console/command_registry.h"
#include "engine/log.h"
#include "engine/text.h"
#include "services/economy/currency_config.h"
#include "services/economy/saturating.h"

namespace Keelhart::Commands::Meta {

using ::Keelhart::Meta::Runtime::Economic::SaturatingAdd;
using ::Keelhart::Meta::Runtime::Economic::Currencies::CurrencyConfig;

Currency* CurrencyParser::Parse(std::string_view value)
{
    const auto& used = CurrencyConfig::Instance()->UsedInGame;
    int index = 0;
    // The number is tried first, so text such as "2" is taken as an index even if a currency has
    // that name.
    if (::Engine::Text::TryParseInt(value, index)) {
        if (index < 0 || index >= static_cast<int>(used.size()))
            throw ::Engine::Console::CommandError("no used currency at index " + std::to_string(index) +
                                                  " (there are " + std::to_string(used.size()) + ")");
        return used[static_cast<size_t>(index)].Get();
    }
    for (const auto& currency : used)
        if (currency && currency->GetName() == value) return currency.Get();
    return nullptr;
}

void CurrencyConsoleCommands::AddCoins(Currency* currency, int count)
{
    // Null arrives here from a name that matched nothing or from an empty slot in UsedInGame.
    if (currency == nullptr) return;
    // A plain int sum could overflow, which is undefined: 2147483600 plus 100 stops at 2147483647
    // instead. A negative count subtracts.
    currency->SetCount(SaturatingAdd(currency->Count(), count));
}

void CurrencyConsoleCommands::SetCoins(Currency* currency, int value)
{
    if (currency == nullptr) return;
    currency->SetCount(value);
}

void CurrencyConsoleCommands::AddCoins(int count)
{
    for (const auto& currency : CurrencyConfig::Instance()->UsedInGame)
        AddCoins(currency.Get(), count);
}

void CurrencyConsoleCommands::SetCoins(int value)
{
    for (const auto& currency : CurrencyConfig::Instance()->UsedInGame)
        SetCoins(currency.Get(), value);
}

void CurrencyConsoleCommands::PrintCurrencies()
{
    const auto& used = CurrencyConfig::Instance()->UsedInGame;
    for (size_t i = 0; i < used.size(); ++i)
        ::Engine::Log::Info(::Engine::Text::Format("{0} : {1}", static_cast<int>(i), used[i]->GetName()));
}

void CurrencyConsoleCommands::Register(::Engine::Console::CommandRegistry& registry)
{
    registry.AddParser<Currency*>("Currency", &CurrencyParser::Parse);
    // The casts pick one overload for each command, since &AddCoins and &SetCoins alone would be
    // ambiguous.
    registry.Class(Prefix)
        .Add("add", static_cast<void (*)(Currency*, int)>(&AddCoins), {"currency", "count"})
        .Add("set", static_cast<void (*)(Currency*, int)>(&SetCoins), {"currency", "value"})
        .Add("all.add", static_cast<void (*)(int)>(&AddCoins), {"count"})
        .Add("all.set", static_cast<void (*)(int)>(&SetCoins), {"value"})
        .Add("printall", &PrintCurrencies);
}

} // namespace Keelhart::Commands::Meta
