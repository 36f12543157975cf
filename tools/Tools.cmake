# The programs that the build and the content authors run.
