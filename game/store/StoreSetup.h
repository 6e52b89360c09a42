#pragma once
// The store of this build: the desktop's sandbox, selling only when the build settings link it;
// and the components of the persistent "IapButton".
namespace VIrizuzu {

void RegisterStoreComponents();
// Installs the sandbox store and looks its products up, before the system scene loads.
// `linkSandbox` (the developer roads) makes the sandbox sell even where the build settings leave it unlinked.
void InstallStore(bool linkSandbox = false);

}  // namespace VIrizuzu
