# Tests of the measurement subsystem.
