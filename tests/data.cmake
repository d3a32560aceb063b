# Tests of the data subsystem.
