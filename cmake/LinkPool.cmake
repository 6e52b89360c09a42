# Links of the big test programs take gigabytes each; run only as many at once as the free memory holds,
# so a build beside other work is not killed by the kernel. Sized when configuring (scripts/test
# configures on every run). HM_LINK_MB_PER_JOB tunes it. The pool is set as a plain variable so that an
# older build folder's cached fixed pool does not outrank it.
if(NOT CMAKE_GENERATOR MATCHES "Ninja")
  return()
endif()
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(hm_link_default_mb 3072)
else()
  set(hm_link_default_mb 1536)
endif()
set(HM_LINK_MB_PER_JOB ${hm_link_default_mb} CACHE STRING "Memory one link may take (MB), sizes the link pool")

set(hm_link_jobs 1)
if(EXISTS /proc/meminfo)
  file(STRINGS /proc/meminfo hm_mem_line REGEX "^MemAvailable:")
  string(REGEX MATCH "[0-9]+" hm_mem_kb "${hm_mem_line}")
  if(hm_mem_kb AND HM_LINK_MB_PER_JOB GREATER 0)
    math(EXPR hm_link_jobs "${hm_mem_kb} / (${HM_LINK_MB_PER_JOB} * 1024)")
  endif()
endif()
if(hm_link_jobs LESS 1)
  set(hm_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS hm_link=${hm_link_jobs})
set(CMAKE_JOB_POOL_LINK hm_link)
message(STATUS "Link pool: ${hm_link_jobs} at once (${HM_LINK_MB_PER_JOB} MB each)")
