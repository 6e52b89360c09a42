#pragma once
// Types that the HSystemSave members of HSystem need (included ahead of the class).
