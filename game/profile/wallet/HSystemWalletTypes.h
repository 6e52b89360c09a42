#pragma once
// Types that the HSystemWallet members of HSystem need (included ahead of the class).
