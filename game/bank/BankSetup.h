#pragma once
// The money screens' answers to the wallet, the popup queue and the purchase grant.
namespace VIrizuzu {

class HSystem;

void RegisterBankComponents();
// The popup queue and the purchase grant see the shortfall dialog; the bank door sells a boost.
void InstallBankSeams();
// The wallet's shortfall opens the shortfall dialog.
void InstallBankHooks(HSystem& sys);

}  // namespace VIrizuzu
