#pragma once
// Types that the HSystemMissions members of HSystem need (included ahead of the class).
