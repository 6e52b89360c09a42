#pragma once
// The store of this build: the desktop's sandbox, selling only when the build settings link it;
// and the components of the persistent "IapButton".
namespace VIrizuzu {

void RegisterStoreComponents();
// Installs the sandbox store and looks its products up, before the system scene loads.
void InstallStore();

}  // namespace VIrizuzu
