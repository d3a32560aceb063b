# Tests of the plot subsystem.
