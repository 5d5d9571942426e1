// Includes one header, named by the build, as a file of the library the probe stands on would.
#include TALLIMO_PROBE_HEADER
