package lhtest;

import com.zarnads.zarnplugin.core.NotifierAdUnitType;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// What the plug-in doubles were called with, line by line, the answers the test
// chose, and the threads the doubles answer from.
public final class Wire {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, Integer> numbers = new HashMap<>();
    private static final List<Thread> threads = new ArrayList<>();

    private static String show(Object o) {
        if (o == null) return "null";
        if (o instanceof String) return "\"" + o + "\"";
        if (o instanceof Boolean || o instanceof Number || o instanceof android.app.Activity) return o.toString();
        return o.getClass().getSimpleName();
    }

    // One line: the method's name, then its arguments.
    public static synchronized void record(String method, Object... args) {
        StringBuilder b = new StringBuilder(method);
        for (int i = 0; i < args.length; ++i) b.append(i == 0 ? " " : ",").append(show(args[i]));
        calls.add(b.toString());
    }

    // Every line since the last take, joined by newlines.
    public static synchronized String take() {
        String s = String.join("\n", calls);
        calls.clear();
        return s;
    }

    public static synchronized void set(String key, int value) { numbers.put(key, value); }
    public static synchronized int num(String key, int fallback) { return numbers.getOrDefault(key, fallback); }

    // Answers on a thread of the plug-in's own, as a real one does.
    public static synchronized void answer(Runnable r) {
        Thread t = new Thread(r, "plugin-answer");
        threads.add(t);
        t.start();
    }

    // Waits until every answer has been given.
    public static void settle() throws InterruptedException {
        while (true) {
            Thread t;
            synchronized (Wire.class) {
                if (threads.isEmpty()) return;
                t = threads.remove(0);
            }
            t.join();
        }
    }

    public static void reset() throws InterruptedException {
        settle();
        synchronized (Wire.class) {
            calls.clear();
            numbers.clear();
        }
        NotifierAdUnitType.reset();
    }

    // A method that throws, for the bridge's own checks.
    public static int boom() { throw new IllegalArgumentException("boom"); }
}
