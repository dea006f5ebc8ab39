# The project's warnings: one interface target that every target of ours
# links (PRIVATE), so that the set is written once. GCC and clang both take it.
#
# Warnings are not errors here: a player's build with a newer compiler must not
# stop on a warning that compiler has learnt. The test command's presets turn
# CMAKE_COMPILE_WARNING_AS_ERROR on, so that nothing new gets in.
#
# Left out on purpose: -Wconversion and -Wsign-conversion (the rules core
# counts in small integer types by design, and Qt's int sizes meet size_t at
# every container: thousands of casts that would hide the real ones),
# -Wmissing-declarations (the sound module's entry points are looked up by
# name at run time, with no declaration to include), and -Weffc++ (outdated
# advice that clashes with the C++ Core Guidelines).
if(TARGET zelora_warnings)
  return()
endif()
add_library(zelora_warnings INTERFACE)
target_compile_options(zelora_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  -Wshadow                # a local that hides a member or an outer name
  -Wold-style-cast        # C casts say nothing of what they convert
  -Wcast-qual             # a cast that drops const
  -Wnon-virtual-dtor      # a class with virtual functions deleted through its base
  -Woverloaded-virtual    # an overload that hides a virtual of the base
  -Wimplicit-fallthrough  # a case that runs into the next without saying so
  -Wformat=2              # printf formats, also through non-literal strings
  -Wundef                 # #if on a macro that is not defined
)
