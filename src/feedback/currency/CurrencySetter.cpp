/*
 * Forwards each call with the stored name to the manager's static functions, so the component
 * needs no reference to a manager.
 */
#include "feedback/currency/CurrencySetter.h"

#include "feedback/currency/CurrencyManager.h"

namespace game {

void CurrencySetter::SetCurrency(int count) { CurrencyManager::SetCurrency(currency, count); }

void CurrencySetter::AddCurrency(int count) { CurrencyManager::AddCurrency(currency, count); }

void CurrencySetter::RemoveCurrency(int count) { CurrencyManager::RemoveCurrency(currency, count); }

}  // namespace game
