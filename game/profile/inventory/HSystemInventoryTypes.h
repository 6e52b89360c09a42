#pragma once
// Types that the HSystemInventory members of HSystem need (included ahead of the class).
