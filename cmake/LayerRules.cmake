# What each layer may not include, as include-path prefixes. Dependencies point one way,
# app -> content -> game -> engine, and game code reaches the backends only through the engine's
# interfaces. Read by the build (IncludeRules.cmake) and by the include check (CheckIncludes.cmake).
set(FP_NOT_IN_ENGINE game/ content/ app/ tests/ bench/)
set(FP_NOT_IN_GAME content/ app/ tests/ bench/)
set(FP_NOT_IN_CONTENT app/ tests/ bench/)

# Backends: our own GL renderer and GLFW window, the classes that wrap OpenAL and SQLite, and
# the headers of those libraries and of Bullet.
set(FP_BACKENDS_IN_TREE engine/render/gl/ engine/window/ engine/audio/OpenAlBackend.h
    engine/platform/PreferenceSqliteStore.h)
set(FP_BACKENDS_OF_SYSTEM GLFW/ AL/ GLES2/ GLES3/ EGL/ GL/ KHR/ sqlite3 bullet/ btBullet
    LinearMath/ BulletCollision/ BulletDynamics/)
